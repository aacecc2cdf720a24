// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Processor time taken by this process over a stretch of wall time.

#include <QElapsedTimer>

#include <sys/resource.h>

class Mesure_cpu {
public:
  Mesure_cpu() {
    debut_cpu_ = cpu_us();
    mur_.start();
  }
  double mur_ms() const { return mur_.nsecsElapsed() / 1e6; }
  double cpu_ms() const { return (cpu_us() - debut_cpu_) / 1e3; }
  // Share of one core, in percent.
  double pourcentage() const { return 100.0 * cpu_ms() / mur_ms(); }

private:
  static long long cpu_us() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000LL + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
  }
  long long debut_cpu_;
  QElapsedTimer mur_;
};
