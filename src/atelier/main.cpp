#include "atelier/FenetreAtelier.h"
#include "atelier/Traductions.h"
#include "commandes/Commandes.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <new>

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
} catch (const std::bad_alloc &) {
    std::fprintf(stderr, "calcivore-atelier : %.*s\n",
        static_cast<int>(commandes::MessageMemoire.size()), commandes::MessageMemoire.data());
    return 2;
} catch (const std::exception &erreur) {
    std::fprintf(stderr, "calcivore-atelier : erreur inattendue : %s\n", erreur.what());
    return 2;
}
