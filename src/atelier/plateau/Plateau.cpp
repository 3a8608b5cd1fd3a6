/*
 * Shows the calculation held by atelier::Calcul and turns clicks and keys into its steps. Input
 * ends in Choisir or ChoisirOperation, which keep the pending tile and operation until a second
 * tile calls Calcul::Appliquer. The signals of Calcul then lead to Modifie, Lacher or Actualiser.
 * Actualiser redraws tiles, focus and buttons from the model and the board's own state, so a
 * method changes that state first and refreshes afterwards. Affichees ties a place in the row to a
 * tile of the model: the two numbers must not be mixed.
 */
#include "Plateau.h"

#include "Elements.h"
#include "VueTuile.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

constexpr std::array<jeu::Operation, 4> LesOperations {jeu::Operation::Addition,
    jeu::Operation::Soustraction, jeu::Operation::Multiplication, jeu::Operation::Division};

// The signs as the buttons show them, in the order of LesOperations.
const std::array<QString, 4> Symboles {QStringLiteral("+"), QStringLiteral("\u2212"),
    QStringLiteral("\u00D7"), QStringLiteral("\u00F7")};

// The enum's own value serves as an index, so it must lie in 0 to 3 and follow the order of
// LesOperations, or signs, names and buttons would no longer match.
std::size_t Rang(jeu::Operation operation)
{
    return static_cast<std::size_t>(operation);
}

// The operation a key types, as the checker reads its signs.
std::optional<jeu::Operation> OperationDeLaTouche(QChar c)
{
    switch (c.unicode()) {
    case '+':
        return jeu::Operation::Addition;
    case '-':
    // The typographic signs drawn on the buttons are taken as well as the ASCII ones.
    case 0x2212:
        return jeu::Operation::Soustraction;
    case '*':
    case 'x':
    case 'X':
    case 0x00D7:
        return jeu::Operation::Multiplication;
    case '/':
    case ':':
    case 0x00F7:
        return jeu::Operation::Division;
    default:
        return std::nullopt;
    }
}

// The sentences the board shares with the checker, in the interface's language.
std::string Traduire(const char *motif)
{
    return QCoreApplication::translate("jeu", motif).toStdString();
}

// The checker's own sentence for an operation the rules refuse: "8 - 8 ne donne pas un entier
// positif.", "7 : 2 ne tombe pas juste."
QString RaisonDuRefus(
    std::int64_t gauche, jeu::Operation operation, jeu::Refus motif, std::int64_t droite)
{
    verification::Refus refus;
    // Any motive but NonPositif becomes an inexact division, so the caller must rule out Aucun
    // first, as Choisir does.
    refus.Motif = motif == jeu::Refus::NonPositif ? verification::Raison::ResultatNonPositif
                                                  : verification::Raison::DivisionInexacte;
    refus.Gauche = gauche;
    refus.Signe = jeu::Signe(operation);
    refus.Droite = droite;
    return QString::fromStdString(verification::Expliquer(refus, Traduire));
}

QPushButton *Commande(const char *nom, const QString &texte, const QString &nomAccessible)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAccessibleName(nomAccessible);
    // The keys of the board and the window's shortcuts do what these do: the focus stays on the
    // tiles.
    bouton->setFocusPolicy(Qt::NoFocus);
    return bouton;
}

} // namespace

// No title: the style would draw it as focused whenever a tile has the keyboard.
Plateau::Plateau(atelier::Calcul *calcul, QWidget *parent)
    : QGroupBox(parent)
    , LeCalcul(calcul ? calcul : new atelier::Calcul(this))
{
    setObjectName("Plateau");
    setAccessibleName(tr("Plateau de jeu"));
    setAccessibleDescription(tr("Chiffres 1 à %1, ou flèches puis Espace : choisir un nombre. "
                                "+ - * / : choisir l'opération. Retour arrière : annuler l'étape. "
                                "Échap : lâcher le choix.")
                                 .arg(jeu::NbPlaques));
    auto *pile = new QVBoxLayout(this);
    Pages = new QStackedLayout;
    pile->addLayout(Pages);

    auto *partie = new QWidget;
    auto *colonne = new QVBoxLayout(partie);
    LaCible = new VueCible;
    LaCible->setObjectName("PlateauCible");
    // The target in the middle, with room on its right for what the window puts beside it.
    LigneCible = new QGridLayout;
    LigneCible->setColumnStretch(0, 1);
    LigneCible->setColumnStretch(2, 1);
    LigneCible->addWidget(LaCible, 0, 1);
    colonne->addLayout(LigneCible);

    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    for (std::size_t i = 0; i < Places.size(); ++i) {
        Places[i] = new VueTuile;
        Places[i]->setObjectName(QStringLiteral("PlateauTuile%1").arg(i + 1));
        Places[i]->installEventFilter(this);
        // The click carries the place, not the tile: Choisir looks up in Affichees which tile
        // stands there at that moment.
        connect(Places[i], &QAbstractButton::clicked, this, [this, i] { Choisir(int(i)); });
        rangee->addWidget(Places[i]);
    }
    rangee->addStretch();
    colonne->addLayout(rangee);

    auto *commandes = new QHBoxLayout;
    commandes->addStretch();
    const std::array<const char *, 4> noms {
        "BoutonPlus", "BoutonMoins", "BoutonFois", "BoutonDivise"};
    const std::array<QString, 4> dits {
        tr("plus"), tr("moins"), tr("multiplié par"), tr("divisé par")};
    for (const jeu::Operation operation : LesOperations) {
        const std::size_t k = Rang(operation);
        Operations[k] = Commande(noms[k], Symboles[k], dits[k]);
        // A checkable button flips by itself when clicked, even if the choice is then refused.
        // That is why every path of ChoisirOperation calls Actualiser, which sets the check back
        // from Operation.
        Operations[k]->setCheckable(true);
        connect(Operations[k], &QPushButton::clicked, this,
            [this, operation] { ChoisirOperation(operation); });
        commandes->addWidget(Operations[k]);
    }
    commandes->addSpacing(fontMetrics().height());
    BoutonAnnuler = Commande("BoutonAnnulerEtape", tr("Annuler l'étape"), tr("Annuler l'étape"));
    BoutonRefaire = Commande("BoutonRefaireEtape", tr("Refaire l'étape"), tr("Refaire l'étape"));
    BoutonRecommencer = Commande("BoutonRecommencer", tr("Recommencer"), tr("Recommencer"));
    connect(BoutonAnnuler, &QPushButton::clicked, this, &Plateau::Annuler);
    connect(BoutonRefaire, &QPushButton::clicked, this, &Plateau::Refaire);
    connect(BoutonRecommencer, &QPushButton::clicked, this, &Plateau::Recommencer);
    for (QPushButton *bouton : {BoutonAnnuler, BoutonRefaire, BoutonRecommencer})
        commandes->addWidget(bouton);
    commandes->addStretch();
    colonne->addLayout(commandes);

    Message = atelier::TexteEnveloppe();
    Message->setObjectName("PlateauMessage");
    Message->setAlignment(Qt::AlignCenter);
    colonne->addWidget(Message);
    // The game must be added before the pause: Masquer picks them by index, 0 and 1.
    Pages->addWidget(partie);

    Pause = new QLabel(tr("Pause : le tirage reste caché jusqu'à la reprise."));
    Pause->setObjectName("PlateauPause");
    Pause->setAlignment(Qt::AlignCenter);
    Pause->setWordWrap(true);
    // A label takes no focus by default; this lets PlacerFocus keep the keyboard on the board
    // while the tiles are hidden.
    Pause->setFocusPolicy(Qt::StrongFocus);
    Pages->addWidget(Pause);
    // Both calls need the widgets built above: Agrandir sets the font of the operation buttons and
    // of Pause, and Actualiser goes through the tiles and all the buttons.
    Agrandir();
    Actualiser();

    connect(LeCalcul, &atelier::Calcul::Commence, this, [this] {
        Courante = 0;
        Lacher();
    });
    connect(LeCalcul, &atelier::Calcul::Construit, this, &Plateau::Modifie);
    // While the steps stay the same, the chosen tile still stands and the choice is kept; changed
    // steps may have taken it away, so the choice is dropped.
    connect(LeCalcul, &atelier::Calcul::Ecrit, this,
        [this](bool etapesChangees) { etapesChangees ? Lacher() : Actualiser(); });
}

void Plateau::AfficherDonne(const jeu::Tirage &plaques, int cible)
{
    // Only the target is drawn here; the tiles follow through the connections made in the
    // constructor.
    AfficherCible(cible);
    LeCalcul->Commencer(plaques);
}

void Plateau::PlacerACoteDeLaCible(QWidget *voisin)
{
    // The layout gives `voisin` a new parent inside the board, which deletes it with its other
    // children.
    LigneCible->addWidget(voisin, 0, 2, Qt::AlignVCenter);
}

int Plateau::heightForWidth(int largeur) const
{
    // If the layout asks for 380 at this width and the minimum is 420, the answer is 420.
    return std::max(QGroupBox::heightForWidth(largeur), minimumSizeHint().height());
}

void Plateau::AfficherCible(int cible)
{
    LaCible->Montrer(cible);
    LaCible->setAccessibleName(tr("Cible %1").arg(cible));
}

void Plateau::SuivreTexte(const QString &texte)
{
    // Only Modifie emits CalculModifie, and Ecrit is not connected to it, so a typed text is not
    // sent back to where it came from.
    LeCalcul->Ecrire(texte);
}

void Plateau::PermettreJeu(bool permis)
{
    Permis = permis;
    // Forbidding play also drops a half-made choice, so that play allowed again starts with
    // nothing chosen.
    if (!permis)
        Lacher();
    else
        Actualiser();
}

void Plateau::Masquer(bool masque)
{
    // The focus is read before the page changes, since hiding the widget that has it makes Qt move
    // it elsewhere. Cache is set before Actualiser and PlacerFocus, which both read it.
    QWidget *focus = window()->focusWidget();
    const bool dedans = focus && isAncestorOf(focus);
    Cache = masque;
    Pages->setCurrentIndex(masque ? 1 : 0);
    Actualiser();
    if (dedans)
        PlacerFocus();
}

void Plateau::Annuler()
{
    // Backspace comes here without passing by the button, whose disabled state would not stop it,
    // so the slot checks for itself.
    if (Jouable())
        LeCalcul->Annuler();
}

void Plateau::Refaire()
{
    if (Jouable())
        LeCalcul->Refaire();
}

void Plateau::Recommencer()
{
    if (Jouable())
        LeCalcul->Recommencer();
}

// Keys skip QGroupBox::event but still reach keyPressEvent through QWidget::event, which also
// handles Tab.
bool Plateau::event(QEvent *evenement)
{
    // A group box takes Space for its check box, which the board has not: Space picks a tile.
    if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::KeyRelease)
        return QWidget::event(evenement);
    return QGroupBox::event(evenement);
}

void Plateau::keyPressEvent(QKeyEvent *evenement)
{
    if (Cache || Affichees.empty()) {
        QGroupBox::keyPressEvent(evenement);
        return;
    }
    switch (evenement->key()) {
    case Qt::Key_Left:
        // The place may be -1 here, or one past the end with the right arrow: Actualiser clamps
        // it, so the arrows stop at the ends of the row instead of going round.
        Deplacer(Courante - 1);
        return;
    case Qt::Key_Right:
        Deplacer(Courante + 1);
        return;
    case Qt::Key_Home:
        Deplacer(0);
        return;
    case Qt::Key_End:
        Deplacer(int(Affichees.size()) - 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Choisir(Courante);
        return;
    case Qt::Key_Backspace:
        Annuler();
        return;
    case Qt::Key_Escape:
        // Escape is used up only when there is a choice to let go of; otherwise it goes on to the
        // base class, which ignores it and so leaves it to the parent widgets.
        if (Premiere || Operation) {
            Lacher();
            return;
        }
        break;
    default:
        break;
    }
    const QString texte = evenement->text();
    // The text typed is read rather than the key code, so that digits and signs work wherever the
    // keyboard layout puts them. Keys held with Ctrl or Alt are left to others.
    if (texte.size() == 1 && !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = texte.front();
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            // With five free tiles, '3' gives place 2 and picks the third tile; '6' gives place 5,
            // past the row, and is swallowed without effect.
            const int place = c.unicode() - '1';
            if (place < int(Affichees.size())) {
                Deplacer(place);
                Choisir(place);
            }
            return;
        }
        if (const auto operation = OperationDeLaTouche(c)) {
            ChoisirOperation(*operation);
            return;
        }
    }
    QGroupBox::keyPressEvent(evenement);
}

void Plateau::changeEvent(QEvent *evenement)
{
    // Agrandir sets the font of children only, so it does not bring a new change of the board's
    // font back here.
    if (evenement->type() == QEvent::FontChange)
        Agrandir();
    QGroupBox::changeEvent(evenement);
}

bool Plateau::eventFilter(QObject *objet, QEvent *evenement)
{
    // A tile clicked takes the focus: the keyboard goes on from there.
    if (evenement->type() == QEvent::FocusIn) {
        const auto place = std::find(Places.begin(), Places.end(), objet);
        // Actualiser itself gives the focus to the tile at Courante, and that FocusIn comes back
        // here: the comparison keeps the two from calling each other again.
        if (place != Places.end() && int(place - Places.begin()) != Courante) {
            Courante = int(place - Places.begin());
            Actualiser();
        }
    }
    return QGroupBox::eventFilter(objet, evenement);
}

void Plateau::Choisir(int place)
{
    // Even a refused click refreshes the board, so that the tile's check matches the choice again.
    if (!Jouable() || place < 0 || place >= int(Affichees.size())) {
        Actualiser();
        return;
    }
    const int tuile = Affichees[std::size_t(place)];
    if (Premiere == tuile) {
        Lacher();
        return;
    }
    // Without an operation a second tile replaces the first: with 75 chosen, picking 50 leaves 50
    // chosen alone.
    if (!Premiere || !Operation) {
        Premiere = tuile;
        Dire(Consigne());
        Actualiser();
        return;
    }
    // The flag is up only during Appliquer, so that Modifie, called from within it, can tell a
    // step made here from one undone or redone, and send the keyboard to the result.
    EtapeFaite = true;
    const auto resultat = LeCalcul->Appliquer(*Premiere, *Operation, tuile);
    EtapeFaite = false;
    if (!resultat) {
        Lacher();
        return;
    }
    // A refused step keeps its first tile and loses only its operation: after 7 : 2, the player
    // can try another sign on 7. The reason is built before the reset, as it needs the operation.
    // After an accepted step nothing is left to do here, Modifie being the one that clears the
    // choice.
    if (resultat->Motif != jeu::Refus::Aucun) {
        const auto valeur = [&](int t) { return Modele().Tuiles()[std::size_t(t)].Valeur; };
        const QString raison
            = RaisonDuRefus(valeur(*Premiere), *Operation, resultat->Motif, valeur(tuile));
        Operation.reset();
        Actualiser();
        Dire(raison, true);
    }
}

void Plateau::ChoisirOperation(jeu::Operation operation)
{
    if (!Jouable()) {
        Actualiser();
        return;
    }
    if (!Premiere) {
        Actualiser();
        Dire(tr("Choisissez d'abord un nombre."), true);
        return;
    }
    // The same sign again takes the operation off, another replaces it: after 75 +, a second +
    // leaves 75 alone, while × gives 75 ×.
    Operation = Operation == operation ? std::nullopt : std::optional(operation);
    Dire(Consigne());
    Actualiser();
}

void Plateau::Lacher()
{
    Premiere.reset();
    Operation.reset();
    Dire({});
    Actualiser();
}

void Plateau::Deplacer(int place)
{
    // The place may be out of range until Actualiser clamps it, so PlacerFocus, which uses it as
    // an index, must come after.
    Courante = place;
    Actualiser();
    PlacerFocus();
}

// A step turns two tiles into one, so six free tiles become five and Courante becomes 4. The
// signal goes last, for its receivers to find the board up to date.
void Plateau::Modifie(const QString &texte)
{
    // The keyboard goes to the new tile, the last free one, which the screen reader then names.
    if (EtapeFaite)
        Courante = int(Modele().Libres().size()) - 1;
    // The tiles chosen may be gone: the choice starts again.
    Premiere.reset();
    Operation.reset();
    Dire({});
    Actualiser();
    emit CalculModifie(texte);
}

// Can be called again at will: it works everything out afresh from the model, the choice and the
// two flags Permis and Cache. It leaves the choice and the message alone, which its callers must
// see to.
void Plateau::Actualiser()
{
    QWidget *focus = window()->focusWidget();
    // Pause is also a child of the board, but its focus must not be pulled to a tile: Masquer
    // moves it on resuming.
    const bool dedans = focus && isAncestorOf(focus) && focus != Pause;
    Affichees = Modele().Libres();
    const int nombre = int(Affichees.size());
    // With no free tile the upper bound would be -1, which std::clamp does not allow; it is raised
    // to 0, and Courante is then used as an index only when `nombre` is above 0.
    Courante = std::clamp(Courante, 0, std::max(0, nombre - 1));
    const std::vector<atelier::Tuile> &tuiles = Modele().Tuiles();
    for (int i = 0; i < nombre; ++i) {
        const int indice = Affichees[std::size_t(i)];
        const atelier::Tuile &tuile = tuiles[std::size_t(indice)];
        VueTuile *vue = Places[std::size_t(i)];
        // A negative Etape marks a plate of the draw; otherwise it is the index of the step that
        // made the tile, whose expression goes into the name and the tool tip.
        vue->Montrer(tuile.Valeur, i + 1, tuile.Etape >= 0);
        vue->setChecked(Premiere == indice);
        const QString expression
            = tuile.Etape >= 0 ? Modele().Etapes()[std::size_t(tuile.Etape)].Expression : QString();
        vue->setAccessibleName(tuile.Etape >= 0
                ? tr("Résultat %1, de %2").arg(QString::number(tuile.Valeur), expression)
                : tr("Plaque %1").arg(tuile.Valeur));
        vue->setToolTip(expression);
        // One tab stop for the whole row: the arrows move within it.
        vue->setFocusPolicy(i == Courante ? Qt::StrongFocus : Qt::ClickFocus);
        vue->setVisible(true);
    }
    // The focus moves before the surplus places are hidden below: hiding the tile that has it
    // would let Qt send it out of the board.
    if (dedans && !Cache && nombre > 0)
        Places[std::size_t(Courante)]->setFocus(Qt::OtherFocusReason);
    for (std::size_t i = std::size_t(nombre); i < Places.size(); ++i)
        Places[i]->setVisible(false);
    // Focus given to the board itself thus lands on the pause face or on the current tile.
    setFocusProxy(Cache  ? static_cast<QWidget *>(Pause)
            : nombre > 0 ? static_cast<QWidget *>(Places[std::size_t(Courante)])
                         : nullptr);

    for (const jeu::Operation operation : LesOperations) {
        QPushButton *bouton = Operations[Rang(operation)];
        bouton->setEnabled(Jouable());
        bouton->setChecked(Operation == operation);
    }
    BoutonAnnuler->setEnabled(PeutAnnuler());
    BoutonRefaire->setEnabled(PeutRefaire());
    BoutonRecommencer->setEnabled(PeutRecommencer());
    const std::array possible {PeutAnnuler(), PeutRefaire(), PeutRecommencer()};
    // Annonce is stored before the signal is sent, so that a receiver that leads back here finds
    // nothing new and the signal is not repeated.
    if (possible != Annonce) {
        Annonce = possible;
        emit AnnulationPossible(possible[0], possible[1], possible[2]);
    }
}

QList<QWidget *> Plateau::OrdreTabulation() const
{
    // Hidden places are included: Tab passes over them, and over the tiles that Actualiser leaves
    // with ClickFocus.
    return QList<QWidget *>(Places.begin(), Places.end());
}

void Plateau::PlacerFocus()
{
    // With the board showing and no tile free, the focus stays where it is.
    if (Cache)
        Pause->setFocus(Qt::OtherFocusReason);
    else if (!Affichees.empty())
        Places[std::size_t(Courante)]->setFocus(Qt::OtherFocusReason);
}

void Plateau::Agrandir()
{
    const QFont grande = atelier::GrandeFonte(font(), 1.5);
    // The signs' buttons as narrow as their large sign allows, for the board to fit a small screen.
    const int cote = QFontMetrics(grande).height() * 2;
    for (QPushButton *bouton : Operations) {
        bouton->setFont(grande);
        // The width follows the type: a large font 30 pixels high gives at least 60.
        bouton->setMinimumWidth(cote);
        bouton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    Pause->setFont(grande);
}

void Plateau::Dire(const QString &message, bool alerte)
{
    Message->setText(message);
    if (alerte) {
        // The label must already hold the new text, which is what the alert points screen readers
        // to.
        QAccessibleEvent evenement(Message, QAccessible::Alert);
        QAccessible::updateAccessibility(&evenement);
    }
}

QString Plateau::Consigne() const
{
    if (!Premiere)
        return {};
    // Premiere is a safe index only because Modifie and Lacher reset it whenever the tiles may
    // have changed.
    const std::int64_t valeur = Modele().Tuiles()[std::size_t(*Premiere)].Valeur;
    if (!Operation)
        return tr("%1 choisi : choisissez une opération.").arg(valeur);
    // Both values go in with one call, giving for instance "75 × … : choisissez le second nombre."
    return tr("%1 %2 … : choisissez le second nombre.")
        .arg(QString::number(valeur), Symboles[Rang(*Operation)]);
}
