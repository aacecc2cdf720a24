// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/reglages.h"

#include "words/erreur_es.h"
#include "words/fichier.h"

#include <algorithm>
#include <memory>
#include <fcntl.h>

// Turns the settings record into 40 bytes and back, byte by byte, so the file reads the same
// whatever the machine's byte order. A read goes through a local buffer and reaches the caller's
// record only at the end. To change settings, read first, then call Poser_reglages, then write: a
// record never read would write zeros over the reserved bytes.
Reglages Image_reglages;

namespace {
// Shifts an unsigned copy, so negative values keep their bits: 600 (0x258) is stored as 58 02 00
// 00.
void poser(uint8_t* o, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  o[0] = uint8_t(u);
  o[1] = uint8_t(u >> 8);
  o[2] = uint8_t(u >> 16);
  o[3] = uint8_t(u >> 24);
}
int32_t prendre(const uint8_t* o) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would reach
  // the sign bit.
  return static_cast<int32_t>(uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 |
                              uint32_t(o[3]) << 24);
}
}  // namespace

std::array<uint8_t, Taille_reglages> Octets_reglages(const Reglages& r) {
  std::array<uint8_t, Taille_reglages> o{};
  poser(&o[0], r.Son);
  poser(&o[4], r.Nombre_lettres);
  poser(&o[8], r.Intervalle);
  poser(&o[12], r.Niveau);
  poser(&o[16], r.Avec_perso);
  // The reserved blocks follow the five integers without a gap: 20 + 9 = 29, 29 + 9 = 38, 38 + 2 =
  // 40. Reglages_depuis_octets must use the same offsets.
  std::copy(r.Reserve_1.begin(), r.Reserve_1.end(), &o[20]);
  std::copy(r.Reserve_2.begin(), r.Reserve_2.end(), &o[29]);
  std::copy(r.Remplissage.begin(), r.Remplissage.end(), &o[38]);
  return o;
}

Reglages Reglages_depuis_octets(const uint8_t* o) {
  Reglages r;
  r.Son = prendre(&o[0]);
  r.Nombre_lettres = prendre(&o[4]);
  r.Intervalle = prendre(&o[8]);
  r.Niveau = prendre(&o[12]);
  r.Avec_perso = prendre(&o[16]);
  std::copy(&o[20], &o[29], r.Reserve_1.begin());
  std::copy(&o[29], &o[38], r.Reserve_2.begin());
  std::copy(&o[38], &o[40], r.Remplissage.begin());
  return r;
}

bool Reglages_en_lecture_seule = false;
bool Reglages_en_memoire = false;

void Lire_reglages(Reglages& image, const std::string& chemin) {
  // Opened for reading and writing, to know at once whether the settings
  // window can write it back; one the system keeps from writing is still
  // played from.
  bool lecture_seule = false;
  // Cleared before the open, so a read that throws leaves it false.
  Reglages_en_lecture_seule = false;
  std::unique_ptr<Fichier> ouvert;
  try {
    ouvert = std::make_unique<Fichier>(chemin, O_RDWR);
  } catch (const Erreur_es& e) {
    // Only a refused access is tried again read-only; any other error, such as a missing file,
    // goes to the caller.
    if (e.code() != Es_acces_refuse) throw;
    ouvert = std::make_unique<Fichier>(chemin, O_RDONLY);
    lecture_seule = true;
  }
  Fichier& fichier = *ouvert;
  std::array<uint8_t, Taille_reglages> octets{};
  if (fichier.lire(reinterpret_cast<char*>(octets.data()), octets.size()) < octets.size())
    throw Erreur_es(Es_fin_de_fichier);
  fichier.fermer();
  // Assigned after the last call on the file, so a short read or a failed close leaves the image
  // as it was.
  image = Reglages_depuis_octets(octets.data());
  Reglages_en_lecture_seule = lecture_seule;
}

void Ecrire_reglages(const Reglages& image, const std::string& chemin) {
  auto octets = Octets_reglages(image);
  Ecrire_atomique(chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

void Poser_reglages(Reglages& image, const Reglages& choix) {
  image.Son = choix.Son;
  image.Nombre_lettres = choix.Nombre_lettres;
  image.Intervalle = choix.Intervalle;
  image.Niveau = choix.Niveau;
  image.Avec_perso = choix.Avec_perso;
}
