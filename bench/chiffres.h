// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Repeated timings and the one-line figures that bench/run_jeu.sh gathers
// into its table: every figure line starts with "| ".

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

namespace chiffres {

// Processor time of this thread: on a machine shared with other work the
// wall time's worst runs are the scheduler's, not the code's.
inline double Cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double Mur_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Serie {
  std::vector<double> mur, cpu;
  void ajouter(double m, double c = 0) {
    mur.push_back(m);
    cpu.push_back(c);
  }
  double mediane() const {
    std::vector<double> v = mur;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
  double max() const { return mur.empty() ? 0 : *std::max_element(mur.begin(), mur.end()); }
  double cpu_max() const { return cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()); }
};

// Runs the operation once into the caches, then n times.
inline Serie Mesurer(int n, const std::function<void()>& operation) {
  operation();
  Serie s;
  for (int i = 0; i < n; ++i) {
    const double c0 = Cpu_ms();
    const double m0 = Mur_ms();
    operation();
    s.ajouter(Mur_ms() - m0, Cpu_ms() - c0);
  }
  return s;
}

inline std::string Format(const char* f, double a, double b = 0, double c = 0, double d = 0) {
  char texte[160];
  std::snprintf(texte, sizeof texte, f, a, b, c, d);
  return texte;
}

// One figure: what was measured, what came out, the goal, and whether it was met.
inline bool Ligne(const std::string& quoi, const std::string& resultat, const std::string& but, bool tenu) {
  std::printf("| %-46s | %-58s | %-14s | %-7s |\n", quoi.c_str(), resultat.c_str(), but.c_str(),
              tenu ? "met" : "NOT MET");
  std::fflush(stdout);
  return tenu;
}

// A series judged on its median wall time and its worst processor time.
inline bool Ligne_serie(const std::string& quoi, const Serie& s, double but_ms) {
  return Ligne(quoi,
               Format("median %.3f ms, max %.3f ms, max cpu %.3f ms (n=%.0f)", s.mediane(), s.max(), s.cpu_max(),
                      double(s.mur.size())),
               Format("< %.0f ms", but_ms), s.mediane() < but_ms && s.cpu_max() < but_ms);
}

// The i-th of the distinct words of a length, in capitals A to Z: the
// benchmarks fill dictionaries of any size with them.
inline std::string Mot(int i, int longueur) {
  std::string m(std::size_t(longueur), 'A');
  for (int k = longueur - 1, n = i; k >= 0 && n > 0; --k, n /= 26) m[std::size_t(k)] = char('A' + n % 26);
  return m;
}

}  // namespace chiffres
