#include "platform/horloge.h"

#include <cmath>

namespace {
double facteur_courant = 1.0;
}

namespace Horloge {
int reel(int ms) {
  if (ms <= 0 || facteur_courant == 1.0) return ms;
  int r = static_cast<int>(std::lround(ms / facteur_courant));
  return r < 1 ? 1 : r;
}
void accelerer(double facteur) { facteur_courant = facteur > 0 ? facteur : 1.0; }
double facteur() { return facteur_courant; }
}  // namespace Horloge
