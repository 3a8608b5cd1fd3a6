#include "TForm1.h"

#include "Aleatoire.h"
#include "Presentation.h"
#include "ui_TForm1.h"

#include <algorithm>
#include <string_view>

#include <QEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QtGlobal>

namespace {

// Clang's version text names the compiler already; GCC's is the bare number.
#if defined(__clang__)
constexpr const char *Compilateur = __VERSION__;
#else
constexpr const char *Compilateur = "GCC " __VERSION__;
#endif

// Leaves a narrow gap between a plate box and its caption, so that "100" stays whole within the
// box's width in the fixed-pitch font.
class StyleCases : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metrique, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override
    {
        if (metrique == PM_CheckBoxLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metrique, option, widget);
    }
};

void AjouterLigne(QPlainTextEdit *memo, std::string_view ligne)
{
    memo->appendPlainText(QString::fromUtf8(ligne.data(), static_cast<qsizetype>(ligne.size())));
}

// A text of the form with the figures of the rules in place of %1 (the plates of a draw), %2 and %3
// (the lowest and highest targets): the form writes none of them.
QString AvecLesRegles(const QString &texte)
{
    return QString::fromStdString(
        jeu::Remplir(texte.toStdString(), {jeu::NbPlaques, jeu::CibleMin, jeu::CibleMax}));
}

QString TexteAPropos()
{
    const QStringList lignes = {
        QStringLiteral("A propos de l'application \"Calcivore (Calcivore.exe)\""),
        QString(),
        QString(),
        QStringLiteral("Sources et versions publiées : dépôt git du projet Calcivore"),
        QStringLiteral("Copyright © l'équipe Calcivore. Tous droits réservés."),
        QStringLiteral("Réalisé par l'équipe Calcivore"),
        QString(),
        QStringLiteral("Interface construite avec Qt " QT_VERSION_STR),
        QStringLiteral("Compilé avec ") + QString::fromUtf8(Compilateur),
        // A fixed stamp, part of the page's unchanging text like the lines above: it does not
        // follow the project's version, which calcivore-solve --version and the package give.
        QStringLiteral("Version 2009-11-12-A"),
    };
    return lignes.join(QLatin1Char('\n'));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The form file can only size a top-level window; its place is set here.
    move(9, 13);
    setFont(PoliceFenetre());
    ui->MemoRegles->setPlainText(AvecLesRegles(ui->MemoRegles->toPlainText()));
    ui->GroupBox1->setTitle(AvecLesRegles(ui->GroupBox1->title()));
    ui->EditLabel->setText(AvecLesRegles(ui->EditLabel->text()));

    // The label keeps its place above the field, but grows to the right when the fixed-pitch font
    // makes its text wider than the field, as a label sized to its text would.
    QLabel *etiquette = ui->EditLabel;
    etiquette->resize(
        std::max(etiquette->width(), etiquette->sizeHint().width()), etiquette->height());

    ColorerMemoPatiente();

    ui->MemoAPropos->setPlainText(TexteAPropos());

    auto *styleCases = new StyleCases;
    styleCases->setParent(this);
    for (int index = 0; index < commandes::NbCases; ++index) {
        Cases[index] = findChild<QCheckBox *>(QLatin1String(commandes::CasesPlaques[index].Nom));
        Q_ASSERT(Cases[index]);
        Cases[index]->setStyle(styleCases);
        // The two boxes of a value show the same caption; a screen reader tells them apart.
        const commandes::CasePlaque &plaque = commandes::CasesPlaques[index];
        const bool premiere = std::string_view(plaque.Nom).ends_with('a');
        Cases[index]->setAccessibleName(
            QStringLiteral("Plaque %1, %2")
                .arg(plaque.Valeur)
                .arg(premiere ? QStringLiteral("première") : QStringLiteral("seconde")));
    }

    auto *aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(aide, &QShortcut::activated, this, [this] {
        ui->Notebook1->setCurrentWidget(
            ui->Notebook1->currentWidget() == ui->Page1 ? ui->PageAPropos : ui->Page1);
    });

    connect(ui->ButtonTirerSortPlaques, &QPushButton::clicked, this,
        &TForm1::ButtonTirerSortPlaquesClick);
    connect(ui->ButtonUneSolution, &QPushButton::clicked, this, &TForm1::ButtonUneSolutionClick);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent *evenement)
{
    // A palette switched while the program runs (a dark theme, say) reaches the window here; the
    // progress memo takes the new button face, or its text could end up the colour of its
    // background. The form may be told before its controls exist.
    if (evenement->type() == QEvent::PaletteChange && ui->MemoPatiente)
        ColorerMemoPatiente();
    QWidget::changeEvent(evenement);
}

void TForm1::ColorerMemoPatiente()
{
    // From the window's palette: the memo may not have been told of the change yet.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, couleurs.color(QPalette::Button));
    ui->MemoPatiente->setPalette(couleurs);
}

void TForm1::FormCreate()
{
    aleatoire::Initialiser(aleatoire::Millisecondes());
}

void TForm1::ButtonTirerSortPlaquesClick()
{
    ui->MemoReponse->setPlainText(QString());
    ui->MemoPatiente->setPlainText(QString());

    const std::int32_t cible = jeu::CibleMin + aleatoire::Tirer(jeu::NbCibles);
    ui->LabeledEditAAtteindre->setText(QString::number(cible));

    for (QCheckBox *caseAcocher : Cases)
        caseAcocher->setChecked(false);
    for (int tirage = 0; tirage < solveur::NbPositions; ++tirage) {
        QCheckBox *caseTiree;
        do
            caseTiree = Cases[aleatoire::Tirer(commandes::NbCases)];
        while (caseTiree->isChecked());
        caseTiree->setChecked(true);
    }
}

void TForm1::ButtonUneSolutionClick()
{
    for (QPlainTextEdit *memo : {ui->MemoReponse, ui->MemoPatiente}) {
        memo->setPlainText(QString());
        memo->repaint();
    }

    const auto cible = commandes::LireCible(ui->LabeledEditAAtteindre->text().toStdString());
    if (!cible) {
        AjouterLigne(ui->MemoReponse, commandes::MessageCible);
        return;
    }
    const auto plaques
        = commandes::RelevePlaques([this](int index) { return Cases[index]->isChecked(); });
    if (!plaques) {
        AjouterLigne(ui->MemoReponse, commandes::MessagePlaques);
        return;
    }

    // The search runs here, on the window's thread: each notification is painted at once, since
    // the event loop gets no chance to do it before the search returns.
    const auto progression = [this](const solveur::Progression &etape) {
        ui->MemoPatiente->setPlainText(
            QString::fromStdString(commandes::TitreEtape(etape.NbPlaques)));
        if (etape.NbOperations)
            AjouterLigne(ui->MemoPatiente, commandes::LigneOperations(*etape.NbOperations));
        ui->MemoPatiente->repaint();
    };
    const auto reponse = commandes::Resoudre(*plaques, *cible, progression);
    if (!reponse) {
        AjouterLigne(ui->MemoReponse, commandes::MessageMemoire);
        return;
    }
    for (const std::string &ligne : commandes::LignesReponse(*reponse))
        AjouterLigne(ui->MemoReponse, ligne);
}
