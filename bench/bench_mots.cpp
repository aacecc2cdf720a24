// SPDX-License-Identifier: GPL-3.0-or-later
// The word files read at start-up and at every match start: the built-in
// dictionary `mots`, and a personal dictionary of 30000 words read by the
// editor's load, the settings count and the word pool's load, and merged by
// the editor's save (in memory). The files sit in the disk cache (one read
// is made and dropped before timing), as they do after the first start.
#include "bench/chiffres.h"
#include "words/perso.h"
#include "words/table_mots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr double But_ms = 5;
constexpr int Tours = 200;

void Ecrire_dictionnaire_plein(const std::string& chemin) {
  std::ofstream f(chemin, std::ios::binary);
  f << "30000\r\n";
  for (int longueur = 6; longueur <= 8; ++longueur)
    for (int i = 0; i < 10000; ++i) f << chiffres::Mot(i, longueur) << "\r\n";
  if (!f.flush()) {
    std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
    std::exit(1);
  }
}
}  // namespace

int main(int argc, char* argv[]) {
  using namespace chiffres;
  const std::string mots = argc > 1 ? argv[1] : KADRO_SOURCE_DIR "/assets/mots";
  struct stat info {};
  if (::stat(mots.c_str(), &info) != 0) {
    std::fprintf(stderr, "missing %s\n", mots.c_str());
    return 1;
  }
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("bench_mots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string perso = (dossier / "perso").string();
  Ecrire_dictionnaire_plein(perso);

  // The tables are large: on the heap, as the game's own is static.
  auto table = std::make_unique<Table_mots_t>();
  Listes_perso_t perso_editeur;
  bool tenu = true;

  double charge[1] = {0};
  if (getloadavg(charge, 1) == 1) std::printf("load average: %.2f\n", charge[0]);
  std::printf("mots: %lld bytes; perso: %lld bytes, 30000 words (10000 of each length)\n",
              static_cast<long long>(info.st_size), static_cast<long long>(std::filesystem::file_size(perso)));
  tenu &= Ligne_serie("Lire_mots, built-in dictionary", Mesurer(Tours, [&] { Lire_mots(*table, mots); }), But_ms);
  tenu &= Ligne_serie("Lire_perso, 30000 words (editor)", Mesurer(Tours, [&] {
                        Lire_perso(perso_editeur, perso);
                        if (perso_editeur.Total_perso() != 30000) std::abort();
                      }),
                      But_ms);
  tenu &= Ligne_serie("Charger_perso, 30000 words (settings count and pool)", Mesurer(Tours, [&] {
                        if (Charger_perso(perso).mots(6).size() != 10000) std::abort();
                      }),
                      But_ms);
  // The editor's save merges its changes into what the file then holds: a
  // word added and one deleted leave the file as long as it was.
  std::string octets;
  {
    std::ifstream f(perso, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  Modifications_perso modifications;
  modifications.ajouts = {"QUILLES"};
  modifications.supprimees = {chiffres::Mot(5000, 7)};
  tenu &= Ligne_serie("Fusionner_perso, 30000 words (editor's save)", Mesurer(Tours, [&] {
                        std::size_t taille = 0;
                        Fusionner_perso(octets, modifications, [&](std::string_view m) { taille += m.size(); });
                        if (taille != octets.size()) std::abort();
                      }),
                      But_ms);

  std::filesystem::remove_all(dossier);
  return tenu ? 0 : 2;
}
