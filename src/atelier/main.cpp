#include "atelier/FenetreAtelier.h"
#include "atelier/Traductions.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Calcivore"));
    QApplication::setApplicationName(QStringLiteral("calcivore-atelier"));
    QApplication::setDesktopFileName(QStringLiteral("org.calcivore.Atelier"));
    InstallerTraductions(application, QLocale::system());
    FenetreAtelier fenetre;
    fenetre.show();
    return application.exec();
}
