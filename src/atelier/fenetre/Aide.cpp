/*
 * Opens the help page in a window that leaves the game usable, at most one for each parent window,
 * and the About box, which blocks its caller until it is closed.
 */
#include "Aide.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace atelier {

void OuvrirAide(QWidget *fenetre)
{
    // The search relies on the object name given below; a second request brings the open page
    // forward instead of adding another.
    if (auto *ouverte = fenetre->findChild<QDialog *>("Aide")) {
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    auto *dialogue = new QDialog(fenetre);
    dialogue->setObjectName("Aide");
    // Closing must delete the dialog: one merely hidden would still be found by the search above,
    // and raise() would not show it again.
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->setWindowTitle(QCoreApplication::translate("Aide", "Comment jouer"));
    auto *pile = new QVBoxLayout(dialogue);
    auto *page = new QTextBrowser;
    page->setObjectName("PageAide");
    page->setAccessibleName(QCoreApplication::translate("Aide", "Comment jouer"));
    // Web links open in the desktop's browser, while links between help pages stay in this window.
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

void OuvrirAPropos(QWidget *fenetre)
{
    QMessageBox::about(fenetre, QCoreApplication::translate("Aide", "À propos de l'atelier"),
        QCoreApplication::translate("Aide",
            "<h3>Calcivore — Atelier</h3>"
            "<p>S'entraîner au jeu des chiffres : six plaques, une cible, le meilleur possible, "
            "des "
            "manches chronométrées et leur historique.</p>"
            "<p>Logiciel libre sous la licence GPL, version 3 ou ultérieure.</p>"
            "<p>F1 explique comment jouer.</p>"));
}

} // namespace atelier
