/*
 * Shows the rules in a window that leaves the rest of the workshop usable. The dialog's object
 * name is what finds one already open under the same parent, which is then brought forward instead
 * of opening a second.
 */
#include "Aide.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace atelier {

void OuvrirAide(QWidget *fenetre)
{
    if (auto *ouverte = fenetre->findChild<QDialog *>("Aide")) {
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    auto *dialogue = new QDialog(fenetre);
    dialogue->setObjectName("Aide");
    // Closing would otherwise only hide the dialog: findChild would still find it, and the next
    // call would raise a window nobody sees.
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->setWindowTitle(QCoreApplication::translate("Aide", "Comment jouer"));
    auto *pile = new QVBoxLayout(dialogue);
    auto *page = new QTextBrowser;
    page->setObjectName("PageAide");
    page->setAccessibleName(QCoreApplication::translate("Aide", "Comment jouer"));
    page->setOpenExternalLinks(true);
    // The translation names the page in its language.
    page->setSource(QUrl(QCoreApplication::translate("Aide", "qrc:/aide/comment-jouer.html")));
    pile->addWidget(page);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::close);
    pile->addWidget(boutons);
    dialogue->resize(640, 560);
    dialogue->show();
}

} // namespace atelier
