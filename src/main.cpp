#include "commandes/Commandes.h"
#include "window/Presentation.h"
#include "window/TForm1.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <new>

// Without memory to start Qt or the window, a message on standard error rather than an abort.
int main(int argc, char *argv[])
try {
    QApplication application(argc, argv);
    PreparerApplication(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
} catch (const std::bad_alloc &) {
    std::fprintf(stderr, "calcivore : %.*s\n", static_cast<int>(commandes::MessageMemoire.size()),
        commandes::MessageMemoire.data());
    return 2;
} catch (const std::exception &erreur) {
    std::fprintf(stderr, "calcivore : erreur inattendue : %s\n", erreur.what());
    return 2;
}
