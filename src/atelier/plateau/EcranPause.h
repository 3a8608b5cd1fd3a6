// The pause, shown in place of the board so that the draw cannot be studied while the clock is
// stopped.
#pragma once

#include <QWidget>

class QAction;
class QPushButton;

class EcranPause : public QWidget
{
    Q_OBJECT

public:
    // The button triggers `pause` again, which resumes.
    explicit EcranPause(QAction *pause, QWidget *parent = nullptr);
    void Focaliser();

private:
    QPushButton *Reprendre = nullptr;
};
