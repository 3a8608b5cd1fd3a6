// "Générer un problème": the puzzle setter's dialog. The setter picks the properties and a seed
// (drawn when left empty, and shown so that it can be given to reproduce the problem); the search
// runs on a worker thread and can be stopped. The properties are kept from one opening to the next
// and between sessions (QSettings of the program); the seed is not, so that each opening gives a
// new problem unless one is asked for.
#pragma once

#include "analyse/Generateur.h"

#include <atomic>
#include <memory>
#include <optional>

#include <QDialog>
#include <QFutureWatcher>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class DialogueGenerer : public QDialog
{
    Q_OBJECT

public:
    explicit DialogueGenerer(QWidget *parent = nullptr);
    ~DialogueGenerer() override;

    // The demands as the controls set them.
    analyse::Exigences Exigences() const;
    // The last problem found, with its seed.
    const std::optional<analyse::Probleme> &Probleme() const { return Trouve; }
    std::uint64_t Graine() const { return GraineUtilisee; }

public slots:
    void Generer();
    void Arreter();
    void done(int resultat) override;

signals:
    void Genere();

private:
    void Fin();
    void ActiverCommandes();
    // Offers as many large plates as the chosen game holds, six at most.
    void LimiterGrandes();
    void Relire();
    void Enregistrer() const;

    QCheckBox *Unique;
    QRadioButton *CompteLibre;
    QRadioButton *CompteSix;
    QRadioButton *CompteApproche;
    QSpinBox *Ecart;
    QComboBox *Grandes;
    QComboBox *Jeu;
    QLineEdit *LaGraine;
    QPushButton *BoutonGraine;
    QPushButton *BoutonGenerer;
    QPushButton *BoutonArreter;
    QLabel *Resultat;
    QDialogButtonBox *Boutons;

    QFutureWatcher<analyse::Generation> Calcul;
    std::shared_ptr<std::atomic<bool>> Stop;
    std::optional<analyse::Probleme> Trouve;
    std::uint64_t GraineUtilisee = 0;
};
