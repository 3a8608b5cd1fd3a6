/*
 * Keeps the player's choice in two lists or, while ChoixMontre is false, in DureeRetenue and
 * NiveauRetenu, the lists being lent to a round. MontrerManche and RevenirAuChoix switch between
 * these states, and the getters read whichever place holds the choice. Menu items drive the lists,
 * and a change in a list ticks the menu through Cocher. Retenir saves the choice, and is reached
 * from the player's own picks alone.
 */
#include "ChoixManche.h"

#include "Elements.h"
#include "analyse/Difficulte.h"
#include "atelier/session/Tirages.h"
#include "atelier/textes/TextesVerdict.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSettings>

namespace {

// RevenirAuChoix strips the list back to these values, and DureeParDefaut must be one of them, as
// the fallback that has to be found.
constexpr int Durees[] = {30, 45, 60};
constexpr int DureeParDefaut = 30;
const char *const CleDuree = "manche/duree";
const char *const CleNiveau = "manche/niveau";

// Selects the item of `valeur`, when the list has one.
bool Choisir(QComboBox *liste, int valeur)
{
    const int index = liste->findData(valeur);
    if (index < 0)
        return false;
    liste->setCurrentIndex(index);
    return true;
}

} // namespace

ChoixManche::ChoixManche(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ChoixManche");
    auto *rangee = new QHBoxLayout(this);
    rangee->setContentsMargins(0, 0, 0, 0);
    Duree = new QComboBox;
    Duree->setObjectName("Duree");
    Duree->setAccessibleName(tr("Durée d'une manche"));
    Duree->setToolTip(tr("Durée d'une manche"));
    for (const int secondes : Durees)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    Niveau = new QComboBox;
    Niveau->setObjectName("Niveau");
    Niveau->setAccessibleName(tr("Niveau d'une manche"));
    Niveau->setToolTip(tr("Niveau d'une manche"));
    Niveau->addItem(tr("Au hasard"), atelier::NiveauAuHasard);
    for (int niveau = analyse::NiveauFacile; niveau <= analyse::NiveauExpert; ++niveau)
        Niveau->addItem(TextesVerdict::TexteNiveau(niveau), niveau);
    rangee->addWidget(atelier::Etiquette(tr("Niveau :"), Niveau));
    rangee->addWidget(Niveau);
    rangee->addWidget(atelier::Etiquette(tr("Durée :"), Duree));
    rangee->addWidget(Duree);

    const QSettings reglages;
    // A stored value the list lacks, such as 90, or text that toInt turns into 0, selects nothing,
    // and the default is taken instead.
    if (!Choisir(Duree, reglages.value(CleDuree, DureeParDefaut).toInt()))
        Choisir(Duree, DureeParDefaut);
    if (!Choisir(Niveau, reglages.value(CleNiveau, atelier::NiveauAuHasard).toInt()))
        Choisir(Niveau, atelier::NiveauAuHasard);
    // Only what the player picks is remembered, not what a round shows.
    connect(Duree, &QComboBox::activated, this, &ChoixManche::Retenir);
    connect(Niveau, &QComboBox::activated, this, &ChoixManche::Retenir);
    // Unlike activated, this signal also follows changes made by code, so the menu's ticks keep up
    // with MontrerManche and RevenirAuChoix.
    connect(Duree, &QComboBox::currentIndexChanged, this, &ChoixManche::Cocher);
    connect(Niveau, &QComboBox::currentIndexChanged, this, &ChoixManche::Cocher);
}

int ChoixManche::DureeChoisie() const
{
    return ChoixMontre ? Duree->currentData().toInt() : DureeRetenue;
}

int ChoixManche::NiveauChoisi() const
{
    return ChoixMontre ? Niveau->currentData().toInt() : NiveauRetenu;
}

void ChoixManche::AjouterAuMenu(QMenu *menu)
{
    // The items are copied from the list as it stands now, and are bound to it by index: a
    // duration added later goes at the end, so it shifts none of them and has no menu item.
    // setCurrentIndex does not emit activated, hence the direct call to Retenir.
    const auto sousMenu = [this, menu](const QString &titre, const char *nom, QComboBox *liste) {
        QMenu *choix = menu->addMenu(titre);
        choix->setObjectName(QLatin1String(nom));
        auto *groupe = new QActionGroup(choix);
        for (int i = 0; i < liste->count(); ++i) {
            QAction *action = choix->addAction(liste->itemText(i));
            action->setCheckable(true);
            action->setData(liste->itemData(i));
            groupe->addAction(action);
            connect(action, &QAction::triggered, this, [this, liste, i] {
                liste->setCurrentIndex(i);
                Retenir();
            });
        }
        return groupe;
    };
    MenuNiveau = sousMenu(tr("&Niveau"), "MenuNiveau", Niveau);
    MenuDuree = sousMenu(tr("&Durée"), "MenuDuree", Duree);
    Cocher();
}

void ChoixManche::Retenir() const
{
    QSettings reglages;
    reglages.setValue(CleDuree, Duree->currentData().toInt());
    reglages.setValue(CleNiveau, Niveau->currentData().toInt());
}

void ChoixManche::Cocher()
{
    // The groups are null until AjouterAuMenu has run. When a round shows a duration without a
    // menu item, no duration stays ticked.
    for (const auto &[groupe, liste] :
        {std::pair {MenuDuree, Duree}, std::pair {MenuNiveau, Niveau}})
        if (groupe)
            for (QAction *action : groupe->actions())
                action->setChecked(action->data() == liste->currentData());
}

void ChoixManche::Permettre(bool permis)
{
    Duree->setEnabled(permis);
    Niveau->setEnabled(permis);
    for (QActionGroup *groupe : {MenuDuree, MenuNiveau})
        if (groupe)
            groupe->setEnabled(permis);
}

void ChoixManche::MontrerManche(int secondes, std::optional<int> niveau)
{
    // Only the first call saves the choice: a second one before RevenirAuChoix would take the
    // previous round's values for the player's.
    if (ChoixMontre) {
        DureeRetenue = Duree->currentData().toInt();
        NiveauRetenu = Niveau->currentData().toInt();
        ChoixMontre = false;
    }
    // A duration the list lacks is added while the round shows it.
    if (Duree->findData(secondes) < 0)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    Choisir(Duree, secondes);
    Choisir(Niveau, niveau.value_or(atelier::NiveauAuHasard));
}

void ChoixManche::RevenirAuChoix()
{
    if (ChoixMontre)
        return;
    ChoixMontre = true;
    Choisir(Duree, DureeRetenue);
    Choisir(Niveau, NiveauRetenu);
    // The selection is already back on the player's duration, so removing an extra one cannot
    // change it. Going backwards keeps the remaining indexes right: from 30, 45, 60, 90, index 3
    // goes and the others stay put.
    for (int i = Duree->count() - 1; i >= 0; --i)
        if (!std::count(std::begin(Durees), std::end(Durees), Duree->itemData(i).toInt()))
            Duree->removeItem(i);
}

QList<QWidget *> ChoixManche::OrdreTabulation() const
{
    return {Niveau, Duree};
}
