#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/fenetre/Traductions.h"
#include "commandes/Commandes.h"

#include <QApplication>

// Without memory to start Qt or the workshop, a message on standard error rather than an abort.
int main(int argc, char *argv[])
try {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Calcivore"));
    QApplication::setApplicationName(QStringLiteral("calcivore-atelier"));
    QApplication::setDesktopFileName(QStringLiteral("org.calcivore.Atelier"));
    InstallerTraductions(application, QLocale::system());
    FenetreAtelier fenetre;
    fenetre.show();
    return application.exec();
} catch (...) {
    return commandes::SignalerException("calcivore-atelier");
}
