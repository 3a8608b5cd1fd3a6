/*
 * Cuts the bytes of a descriptor into numbered lines through one fixed buffer, and words errno
 * values in French. Suivante consumes the unread bytes, those from Debut up to Fin, and calls
 * Remplir only once the two meet, so a line may span several reads. When Suivante returns false,
 * Erreur tells a failed read from the end of the input.
 */
#include "Lecture.h"

#include <array>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace cli {

std::string TexteErreurSysteme(int numero)
{
    // The errors a read from or a write to a file, a pipe, a terminal or a socket can give.
    static const std::array<std::pair<int, std::string_view>, 19> Textes {{
        {EIO, "erreur d'entrée-sortie"},
        {ENOSPC, "plus de place sur le périphérique"},
        {EDQUOT, "quota de disque dépassé"},
        {EFBIG, "fichier trop grand"},
        {EBADF, "descripteur de fichier fermé ou invalide"},
        {EISDIR, "c'est un répertoire"},
        {EPIPE, "tube fermé à l'autre bout"},
        {EAGAIN, "ressource momentanément indisponible"},
        {EINVAL, "argument invalide"},
        {ENXIO, "périphérique ou adresse inexistants"},
        {EROFS, "système de fichiers en lecture seule"},
        {EACCES, "permission refusée"},
        {EPERM, "opération non permise"},
        {ENOMEM, "mémoire insuffisante"},
        {ENOBUFS, "plus de mémoire tampon disponible"},
        {ECONNRESET, "connexion fermée par l'autre bout"},
        {ETIMEDOUT, "délai dépassé"},
        {ENOTCONN, "prise réseau non connectée"},
        {ESTALE, "fichier réseau périmé"},
    }};
    for (const auto &[valeur, texte] : Textes)
        if (valeur == numero)
            return std::string(texte);
    return "erreur système n° " + std::to_string(numero);
}

bool LecteurLignes::Remplir()
{
    for (;;) {
        // One read, not a loop until the buffer is full: a consumer at the other end of a pipe
        // gets each answer as soon as its line has come.
        const ssize_t lus = read(Descripteur, Tampon, sizeof Tampon);
        // The buffer is overwritten from its start, which loses nothing because Suivante calls
        // this only with no byte left unread.
        if (lus > 0) {
            Debut = 0;
            Fin = static_cast<std::size_t>(lus);
            return true;
        }
        if (lus == 0)
            return false;
        // EINTR means a signal came before any byte did: the read is tried again rather than
        // reported.
        if (errno != EINTR) {
            EnErreur = true;
            return false;
        }
    }
}

bool LecteurLignes::Suivante(LigneLue &ligne)
{
    ligne.Texte.clear();
    ligne.TropLongue = false;
    // Tells an unended last line from no line at all: "a\nb" gives two lines, "a\n" only one.
    bool entamee = false;
    for (;;) {
        if (Debut == Fin && !Remplir()) {
            if (!entamee)
                return false;
            ligne.Numero = ++Numero;
            return true;
        }
        std::string_view reste(Tampon + Debut, Fin - Debut);
        bool finie = false;
        const std::string_view morceau = Decoupeur.Couper(reste, finie);
        // Couper leaves in `reste` what it has not consumed: with Fin at 100 and 40 bytes left,
        // Debut becomes 60.
        Debut = Fin - reste.size();
        entamee = entamee || !morceau.empty();
        if (!ligne.TropLongue) {
            if (ligne.Texte.size() + morceau.size() <= LongueurLigneMax) {
                ligne.Texte += morceau;
            } else {
                // The flag makes the later pieces of this line be dropped, yet reading goes on to
                // its end, so it still counts as one line.
                ligne.TropLongue = true;
                ligne.Texte.clear();
            }
        }
        if (finie) {
            ligne.Numero = ++Numero;
            return true;
        }
    }
}

} // namespace cli
