#include "window/Presentation.h"
#include "window/TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PreparerApplication(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
