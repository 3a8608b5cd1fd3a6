// The atlas of the game on screen: worked out on request on a worker thread, with a progress bar
// and a cancel button, then kept for the session (one per game). Two charts painted with QPainter,
// how many draws reach each target (the ten hardest stand out) and how many draws reach how many
// targets, and the figures that matter in words.
#pragma once

#include "CalculAtlas.h"

#include <map>

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The frame both charts share: a title, axes with labels, and bars in the plot area.
class GraphiqueAtlas : public QWidget
{
    Q_OBJECT

public:
    explicit GraphiqueAtlas(QWidget *parent = nullptr);
    void Afficher(const ResumeAtlas *resume);

    QSize sizeHint() const override { return {520, 260}; }
    QSize minimumSizeHint() const override { return {300, 180}; }

protected:
    void paintEvent(QPaintEvent *evenement) override;
    // The chart's own texts and bars.
    virtual QString Titre() const = 0;
    virtual QString AxeX() const = 0;
    virtual void Peindre(QPainter &peintre, const QRect &zone, qint64 maxY) const = 0;
    virtual qint64 MaxY() const = 0;
    virtual QString Vide() const;

    const ResumeAtlas *Resume = nullptr;
};

// Draws that reach each target, 100 to 999.
class GraphiqueCibles : public GraphiqueAtlas
{
    Q_OBJECT

public:
    using GraphiqueAtlas::GraphiqueAtlas;

protected:
    QString Titre() const override;
    QString AxeX() const override;
    void Peindre(QPainter &peintre, const QRect &zone, qint64 maxY) const override;
    qint64 MaxY() const override;
};

// Draws by the number of targets they reach, in bands of 30 targets, and those that reach all.
class GraphiqueRepartition : public GraphiqueAtlas
{
    Q_OBJECT

public:
    using GraphiqueAtlas::GraphiqueAtlas;
    static constexpr int Bande = 30;

    // The bars: draws reaching [30k, 30k + 29] targets, then those reaching all 900.
    static std::vector<qint64> Barres(const ResumeAtlas &resume);

protected:
    QString Titre() const override;
    QString AxeX() const override;
    void Peindre(QPainter &peintre, const QRect &zone, qint64 maxY) const override;
    qint64 MaxY() const override;
};

class VueAtlas : public QWidget
{
    Q_OBJECT

public:
    explicit VueAtlas(QWidget *parent = nullptr);

    CalculAtlas *Calcul() const { return LeCalcul; }
    // The atlas of the game, once worked out in this session.
    const ResumeAtlas *Resultat(jeu::Jeu jeu) const;
    // The summary in words.
    QString TexteResume(const ResumeAtlas &r) const;

public slots:
    void Calculer();
    void Annuler();

private:
    jeu::Jeu JeuChoisi() const;
    void Afficher();
    void Termine(const ResumeAtlas &resume);

    CalculAtlas *LeCalcul;
    std::map<jeu::Jeu, ResumeAtlas> Connus;
    QComboBox *Jeu;
    QPushButton *BoutonCalculer;
    QPushButton *BoutonAnnuler;
    QProgressBar *Barre;
    QLabel *Resume;
    GraphiqueCibles *ParCible;
    GraphiqueRepartition *ParNombre;
};
