/*
 * Makes the small widgets that the zones share, each returned without a parent, so that the
 * caller's layout or parent must take it over. Most are plain Qt widgets set up once; the wrapped
 * label goes on working, measuring its text again on a resize, a change of font or style and
 * before painting, then fixing its own height.
 */
#include "Elements.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace atelier {

QLabel *Etiquette(const QString &texte, QWidget *controle)
{
    auto *etiquette = new QLabel(texte);
    etiquette->setBuddy(controle);
    return etiquette;
}

namespace {

    class Enveloppe : public QLabel
    {
    public:
        Enveloppe()
        {
            setWordWrap(true);
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            Ajuster();
        }
        // Only the layout is told this: heightForWidth still answers, and Hauteur relies on it.
        bool hasHeightForWidth() const override { return false; }

    protected:
        bool event(QEvent *evenement) override
        {
            // The base class goes first, so that the text is measured with the new font or style.
            const bool fait = QLabel::event(evenement);
            if (evenement->type() == QEvent::Resize || evenement->type() == QEvent::FontChange
                || evenement->type() == QEvent::StyleChange)
                Ajuster();
            return fait;
        }
        // A new text changes none of what event watches, so the height is checked again here.
        void paintEvent(QPaintEvent *evenement) override
        {
            // A new text is drawn at the height it needs.
            if (height() != Hauteur())
                Ajuster();
            QLabel::paintEvent(evenement);
        }

    private:
        int Hauteur() const
        {
            const QMargins marges = contentsMargins();
            const int ligne = fontMetrics().lineSpacing() + marges.top() + marges.bottom();
            // With a line spacing of 16 and no margins, a text needing 48 gives 48 and an empty
            // one 16.
            return std::max(ligne, heightForWidth(width()));
        }
        void Ajuster()
        {
            const int hauteur = Hauteur();
            // Fixing the height can raise a Resize, which comes back here through event; the
            // comparison ends the loop.
            if (minimumHeight() != hauteur || maximumHeight() != hauteur)
                setFixedHeight(hauteur);
        }
    };

} // namespace

QLabel *TexteEnveloppe()
{
    return new Enveloppe;
}

QLabel *TexteALire(const char *nom)
{
    auto *etiquette = new QLabel;
    etiquette->setObjectName(QLatin1String(nom));
    etiquette->setWordWrap(true);
    etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiquette;
}

QPushButton *Bouton(
    const char *nom, const QString &texte, const QString &nomAccessible, QAction *action)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAccessibleName(nomAccessible);
    bouton->setToolTip(action->statusTip());
    // enabledChanged tells only of later changes, so the present state is copied first.
    bouton->setEnabled(action->isEnabled());
    QObject::connect(bouton, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    return bouton;
}

QTableView *TableDeParties(
    const char *nom, const QString &nomAccessible, QAbstractItemModel *modele)
{
    auto *table = new QTableView;
    table->setObjectName(QLatin1String(nom));
    table->setAccessibleName(nomAccessible);
    // The view does not own the model, which its owner must keep alive while the table shows it.
    table->setModel(modele);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace atelier
