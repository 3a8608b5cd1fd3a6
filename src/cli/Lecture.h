// Reading a batch line by line from a file descriptor: any line end (LF, CR LF or a lone CR), and
// no line kept beyond a fixed length, whatever the input holds. And why a read or a write failed,
// in French.
#pragma once

#include "verification/Lignes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// A draw takes a few dozen bytes; a longer line is refused without being kept.
inline constexpr std::size_t LongueurLigneMax = 4096;
inline constexpr std::string_view MessageLongueur = "Une ligne ne doit pas dépasser 4096 octets.";

struct LigneLue
{
    std::uintmax_t Numero = 0; // from 1, blank lines included
    std::string Texte; // without its line end; empty when too long
    bool TropLongue = false; // more than LongueurLigneMax bytes
};

// The reason of a system error (errno) met reading or writing, in French whatever the machine's
// locale: the C library's texts are English in a program that sets none.
std::string TexteErreurSysteme(int numero);

class LecteurLignes
{
public:
    explicit LecteurLignes(int descripteur)
        : Descripteur(descripteur)
    { }

    // The next line, the last one even without a line end. False at the end of the input or on
    // a read error.
    bool Suivante(LigneLue &ligne);

    bool Erreur() const { return EnErreur; }
    std::uintmax_t NbLignes() const { return Numero; }

private:
    bool Remplir();

    int Descripteur;
    char Tampon[65536];
    std::size_t Debut = 0, Fin = 0;
    verification::DecoupeurLignes Decoupeur;
    bool EnErreur = false;
    std::uintmax_t Numero = 0;
};

} // namespace cli
