// Times the history of timed rounds at 500, 5,000 and 50,000 rounds, run by hand:
//   cmake --preset bench && cmake --build --preset bench --target historique_bench
//   build/bench/bench/historique_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// Base*: the SQLite database the workshop keeps: loading it (Charger), recording one round
// (Ajouter), alone and while another process records rounds without a pause, and the statistics
// of the rounds loaded. For comparison, the two other ways of keeping it: FichierEntier*, one JSON
// file read and rewritten whole at each round under a lock file (the first versions'), and
// Journal*, an append-only file of one JSON line a round, read from where it was last read before
// each append.
#include "atelier/session/FichierHistorique.h"
#include "atelier/session/Historique.h"
#include "atelier/session/ServiceHistorique.h"
#include "atelier/session/Statistiques.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <unistd.h>

namespace {

const QDateTime Debut(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);

// The `numero`th round: a day's rounds a few minutes apart, every field filled in.
Partie UnePartie(int numero)
{
    Partie partie {Debut.addSecs(qint64(numero) * 600), {1, 3, 7, 25, 50, 100}, 100 + numero % 900,
        "50 * 7 = 350\n350 + 75 = 425\n425 - 3 = 422", numero % 11, 21400};
    partie.Indices = numero % 4;
    partie.Valeur = 422;
    partie.DureeMs = 45000;
    partie.Niveau = 1 + numero % 5;
    partie.EcartOptimal = 0;
    partie.Id = QStringLiteral("00000000-0000-4000-8000-%1").arg(numero, 12, 10, QChar('0'));
    return partie;
}

QList<Partie> Parties(int nombre)
{
    QList<Partie> parties;
    for (int i = 0; i < nombre; ++i)
        parties.append(UnePartie(i));
    return parties;
}

// A folder holding `nombre` rounds in the database, made once for each size.
const QString &DossierBase(int nombre)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dossiers;
    auto &dossier = dossiers[nombre];
    if (!dossier) {
        dossier = std::make_unique<QTemporaryDir>();
        QFile fichier(dossier->filePath("historique.json"));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(atelier::EcrireHistorique(Parties(nombre)));
        fichier.close();
        Historique(dossier->path()).Charger(); // merged into the database
    }
    static QString chemin;
    chemin = dossier->path();
    return chemin;
}

void BaseChargement(benchmark::State &state)
{
    const QString &dossier = DossierBase(int(state.range(0)));
    for (auto _ : state) {
        Historique historique(dossier);
        benchmark::DoNotOptimize(historique.Charger());
    }
}

// One round recorded, in a history of `state.range(0)` rounds, with another process recording
// rounds in the same folder all along when `state.range(1)`, waiting for it as long as the
// interface does (1) or as the worker thread does (2).
void BaseAjout(benchmark::State &state)
{
    const int nombre = int(state.range(0));
    const QString &dossier = DossierBase(nombre);
    Historique historique(dossier,
        state.range(1) == 2 ? ServiceHistorique::AttenteFilMs : Historique::AttenteInterfaceMs);
    historique.Charger();
    QProcess autre;
    if (state.range(1)) {
        autre.start(QCoreApplication::applicationFilePath(), {"--ecrivain", dossier});
        autre.waitForStarted();
        autre.waitForReadyRead(); // its first round is written
    }
    int numero = 1'000'000;
    int echecs = 0;
    for (auto _ : state)
        echecs += !historique.Ajouter(UnePartie(numero++)).Erreur.isEmpty();
    state.counters["echecs"] = benchmark::Counter(echecs, benchmark::Counter::kAvgIterations);
    if (state.range(1)) {
        autre.kill();
        autre.waitForFinished();
    }
}

void BaseStatistiques(benchmark::State &state)
{
    const QList<Partie> parties = Parties(int(state.range(0)));
    const QDate aujourdhui = parties.last().Date.date();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculerStatistiques(parties, aujourdhui, QTimeZone::utc()));
}

QByteArray LireTout(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The first versions' way: the whole file read, and rewritten with the round added.
void FichierEntierAjout(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("historique.json");
    QSaveFile initial(chemin);
    initial.open(QIODevice::WriteOnly);
    initial.write(atelier::EcrireHistorique(Parties(int(state.range(0)))));
    initial.commit();
    int numero = 1'000'000;
    for (auto _ : state) {
        QLockFile verrou(chemin + ".lock");
        verrou.lock();
        QList<Partie> parties = atelier::LireHistorique(LireTout(chemin)).Parties;
        parties.append(UnePartie(numero++));
        QSaveFile fichier(chemin);
        fichier.open(QIODevice::WriteOnly);
        fichier.write(atelier::EcrireHistorique(parties));
        fichier.commit();
    }
}

void FichierEntierChargement(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("historique.json");
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(atelier::EcrireHistorique(Parties(int(state.range(0)))));
    fichier.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(atelier::LireHistorique(LireTout(chemin)));
}

// The append-only journal: one compact JSON object a line; what other workshops appended is read
// before each append, from where this one last read.
class Journal
{
public:
    explicit Journal(const QString &chemin)
        : Chemin(chemin)
    { }

    void Charger()
    {
        Lu = 0;
        Parties.clear();
        QFile fichier(Chemin);
        if (fichier.open(QIODevice::ReadOnly))
            LireSuite(fichier);
    }

    // False when another workshop held the lock all along (the workshop's 300 ms).
    bool Ajouter(const Partie &partie)
    {
        QLockFile verrou(Chemin + ".lock");
        if (!verrou.tryLock(300))
            return false;
        QFile fichier(Chemin);
        fichier.open(QIODevice::ReadWrite);
        LireSuite(fichier);
        const QByteArray ligne
            = QJsonDocument(atelier::EcrirePartie(partie)).toJson(QJsonDocument::Compact) + '\n';
        fichier.seek(fichier.size());
        fichier.write(ligne);
        fichier.flush();
        ::fdatasync(fichier.handle());
        Lu += ligne.size();
        Parties.append(partie);
        return true;
    }

    QList<Partie> Parties;

private:
    void LireSuite(QFile &fichier)
    {
        fichier.seek(Lu);
        const QByteArray suite = fichier.readAll();
        qsizetype debut = 0;
        for (qsizetype fin; (fin = suite.indexOf('\n', debut)) >= 0; debut = fin + 1) {
            const QJsonObject objet
                = QJsonDocument::fromJson(suite.mid(debut, fin - debut)).object();
            QString raison;
            if (auto partie = atelier::LirePartie(
                    [&](const char *nom) { return objet.value(QLatin1String(nom)); },
                    int(Parties.size() + 1), &raison))
                Parties.append(*partie);
        }
        Lu += debut;
    }

    QString Chemin;
    qint64 Lu = 0;
};

QString DossierJournal(QTemporaryDir &dossier, int nombre)
{
    const QString chemin = dossier.filePath("historique.jsonl");
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    for (const Partie &partie : Parties(nombre))
        fichier.write(
            QJsonDocument(atelier::EcrirePartie(partie)).toJson(QJsonDocument::Compact) + '\n');
    return chemin;
}

void JournalChargement(benchmark::State &state)
{
    QTemporaryDir dossier;
    Journal journal(DossierJournal(dossier, int(state.range(0))));
    for (auto _ : state) {
        journal.Charger();
        benchmark::DoNotOptimize(journal.Parties);
    }
}

void JournalAjout(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString chemin = DossierJournal(dossier, int(state.range(0)));
    Journal journal(chemin);
    journal.Charger();
    QProcess autre;
    if (state.range(1)) {
        autre.start(QCoreApplication::applicationFilePath(), {"--journal", chemin});
        autre.waitForStarted();
        autre.waitForReadyRead();
    }
    int numero = 1'000'000;
    int echecs = 0;
    for (auto _ : state)
        echecs += !journal.Ajouter(UnePartie(numero++));
    state.counters["echecs"] = benchmark::Counter(echecs, benchmark::Counter::kAvgIterations);
    if (state.range(1)) {
        autre.kill();
        autre.waitForFinished();
    }
}

// The other process of the *Ajout benchmarks: records rounds without a pause until killed,
// saying when its first one is written.
int Ecrivain(const QString &mode, const QString &chemin)
{
    int numero = 2'000'000;
    Historique historique(chemin);
    Journal journal(chemin);
    const bool base = mode == "--ecrivain";
    base ? void(historique.Charger()) : journal.Charger();
    for (bool premiere = true;; premiere = false) {
        base ? void(historique.Ajouter(UnePartie(numero++)))
             : void(journal.Ajouter(UnePartie(numero++)));
        if (premiere && ::write(STDOUT_FILENO, "\n", 1) != 1)
            return 1;
    }
}

const std::vector<int64_t> Tailles {500, 5000, 50000};

BENCHMARK(BaseChargement)->ArgsProduct({Tailles})->Unit(benchmark::kMillisecond);
BENCHMARK(BaseAjout)->ArgsProduct({Tailles, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BaseStatistiques)->ArgsProduct({Tailles})->Unit(benchmark::kMillisecond);
BENCHMARK(FichierEntierChargement)->ArgsProduct({Tailles})->Unit(benchmark::kMillisecond);
BENCHMARK(FichierEntierAjout)->ArgsProduct({Tailles})->Unit(benchmark::kMillisecond);
BENCHMARK(JournalChargement)->ArgsProduct({Tailles})->Unit(benchmark::kMillisecond);
BENCHMARK(JournalAjout)->ArgsProduct({Tailles, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

// Qt's SQL drivers are plugins, which a QCoreApplication finds.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (const QStringList arguments = application.arguments();
        arguments.size() == 3 && (arguments[1] == "--ecrivain" || arguments[1] == "--journal"))
        return Ecrivain(arguments[1], arguments[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
