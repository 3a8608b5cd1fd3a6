// The program's one window: the target field, the 28 plate boxes, the two commands and their
// memos, and the rules page (F1 toggles it with the About page).
#pragma once

#include "commandes/Commandes.h"

#include <array>
#include <memory>

#include <QWidget>

class QCheckBox;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Raised once at the end of construction, before the window is shown: seeds the random
    // generator from the millisecond clock.
    void FormCreate();

    // "Tirer au sort des données": empties both memos, draws a target from 100 to 999 and ticks
    // six distinct boxes drawn at random. Starts no search.
    void ButtonTirerSortPlaquesClick();

    // "Voir une réponse": checks the target, then the six ticked plates, runs the search while
    // showing its progress, and writes the answer. Bad input gets one message line instead.
    void ButtonUneSolutionClick();

protected:
    void changeEvent(QEvent *evenement) override;

private:
    // The progress memo is painted in the button face of the current palette.
    void ColorerMemoPatiente();

    std::unique_ptr<Ui::TForm1> ui;
    // The plate boxes in walk order: index = draw index = tab order in the group.
    std::array<QCheckBox *, commandes::NbCases> Cases {};
};
