#include "commandes/Commandes.h"
#include "window/Presentation.h"
#include "window/TForm1.h"

#include <QApplication>

// Without memory to start Qt or the window, a message on standard error rather than an abort.
int main(int argc, char *argv[])
try {
    QApplication application(argc, argv);
    PreparerApplication(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
} catch (...) {
    return commandes::SignalerException("calcivore");
}
