/*
 * Starts the program as a child process with its three standard streams opened on files, waits for
 * it to end, and returns its status with what it wrote. The Lancer functions prepare the files and
 * share Executer, which builds the command line and spawns the process. Captured text is read back
 * only once the child has ended, while the temporary files still exist. VerifierRefus then applies
 * the checks common to refused command lines.
 */
#include "Processus.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves this declaration to the program; it hands the test's own environment to the child.
extern char **environ;

namespace {

// A file in the test's temporary folder, removed when done with.
class FichierTemporaire
{
public:
    FichierTemporaire()
    {
        std::string modele = testing::TempDir() + "calcivore-solve-XXXXXX";
        // mkstemp writes the final name over the X's, hence the writable buffer, and creates the
        // file. Executer relies on that, as it opens its paths without O_CREAT.
        const int fd = mkstemp(modele.data());
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        close(fd);
        Chemin = modele;
    }
    ~FichierTemporaire() { std::remove(Chemin.c_str()); }
    // A copy would remove the same path a second time.
    FichierTemporaire(const FichierTemporaire &) = delete;
    FichierTemporaire &operator=(const FichierTemporaire &) = delete;

    std::string Lire() const
    {
        std::ifstream fichier(Chemin, std::ios::binary);
        std::ostringstream texte;
        // Inserting an empty file sets the stream's failbit, but str() still returns an empty
        // string.
        texte << fichier.rdbuf();
        return texte.str();
    }

    std::string Chemin;
};

// Files rather than pipes: nothing to interleave, so no deadlock on large outputs.
// `devant`: words put before the program, such as a shell that sets a limit and runs it.
Execution Executer(const std::vector<std::string> &arguments, const std::string &cheminEntree,
    const std::string &cheminSortie, const std::string &cheminErreurs,
    const std::vector<std::string> &devant = {})
{
    std::vector<std::string> textes = devant;
    textes.push_back(CALCIVORE_SOLVE);
    textes.insert(textes.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // argv points into the strings of textes, which must not change or grow from here until the
    // spawn.
    for (std::string &texte : textes)
        argv.push_back(texte.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, cheminEntree.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, cheminSortie.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, cheminErreurs.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path: the program, or the first word
    // of `devant`. It returns the error number instead of setting errno.
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        throw std::runtime_error("cannot start " CALCIVORE_SOLVE);

    int etat = 0;
    // A signal received by the test can interrupt the wait, which is then resumed.
    while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) { }
    Execution execution;
    // A child killed by signal 6 gives 134, as a shell would report it.
    execution.Statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    return execution;
}

} // namespace

std::vector<std::string> Execution::Lignes() const
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < Sortie.size()) {
        // Without a newline, npos is brought back to the size, which ends the loop after the last
        // piece: "a\n\nb" gives "a", "" and "b", and "a\n" gives "a" alone.
        const std::size_t fin = std::min(Sortie.find('\n', debut), Sortie.size());
        lignes.push_back(Sortie.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

Execution Lancer(const std::vector<std::string> &arguments, std::string_view entree,
    const std::string &cheminSortie, const std::string &cheminErreurs)
{
    const FichierTemporaire fichierEntree, sortie, erreurs;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(fichierEntree.Chemin, std::ios::binary)
        .write(entree.data(), static_cast<std::streamsize>(entree.size()));
    Execution execution = Executer(arguments, fichierEntree.Chemin,
        cheminSortie.empty() ? sortie.Chemin : cheminSortie,
        cheminErreurs.empty() ? erreurs.Chemin : cheminErreurs);
    // With a path of the caller's, the field stays empty whatever the program wrote.
    if (cheminSortie.empty())
        execution.Sortie = sortie.Lire();
    if (cheminErreurs.empty())
        execution.Erreurs = erreurs.Lire();
    return execution;
}

Execution LancerLimite(
    const std::vector<std::string> &arguments, long limiteKo, std::string_view entree)
{
    const FichierTemporaire fichierEntree, sortie, erreurs;
    std::ofstream(fichierEntree.Chemin, std::ios::binary)
        .write(entree.data(), static_cast<std::streamsize>(entree.size()));
    // The last "sh" becomes $0, so "$@" holds the program and its arguments, each kept as one
    // word. exec replaces the shell, so the status awaited is the program's own; if ulimit fails,
    // the program is not run.
    Execution execution = Executer(arguments, fichierEntree.Chemin, sortie.Chemin, erreurs.Chemin,
        {"/bin/sh", "-c", "ulimit -v " + std::to_string(limiteKo) + " && exec \"$@\"", "sh"});
    execution.Sortie = sortie.Lire();
    execution.Erreurs = erreurs.Lire();
    return execution;
}

Execution LancerDepuis(const std::vector<std::string> &arguments, const std::string &cheminEntree)
{
    const FichierTemporaire sortie, erreurs;
    Execution execution = Executer(arguments, cheminEntree, sortie.Chemin, erreurs.Chemin);
    execution.Sortie = sortie.Lire();
    execution.Erreurs = erreurs.Lire();
    return execution;
}

void VerifierRefus(const Execution &r, const std::string &debut, bool usage)
{
    EXPECT_EQ(r.Statut, 2);
    EXPECT_EQ(r.Sortie, "");
    EXPECT_TRUE(r.Erreurs.starts_with(debut)) << r.Erreurs;
    if (usage) {
        // The leading newline requires the usage to begin a line after the reason.
        EXPECT_NE(r.Erreurs.find("\nUsage : calcivore-solve "), std::string::npos) << r.Erreurs;
    }
}
