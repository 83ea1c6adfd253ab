#include "common/pola_rzeczywiste.h"

#include "common/rekordy_plikow.h"

namespace qd6 {

namespace {

bool Skonczona(const std::uint8_t* b, RodzajRzeczywistej rodzaj) {
  switch (rodzaj) {
    case RodzajRzeczywistej::Single: {
      float v;
      std::memcpy(&v, b, sizeof v);
      return std::isfinite(v);
    }
    case RodzajRzeczywistej::Double: {
      double v;
      std::memcpy(&v, b, sizeof v);
      return std::isfinite(v);
    }
    case RodzajRzeczywistej::Extended: {
      Extended10 v;
      std::memcpy(&v, b, sizeof v);
      return std::isfinite(v.Wartosc());
    }
  }
  return true;
}

// The name of element i (from 0) of field p.
std::string NazwaElementu(const PoleRzeczywiste& p, std::size_t i) {
  std::string n = p.nazwa;
  if (p.liczba > 1 || p.skladowa) n.append("[").append(std::to_string(i + 1)).append("]");
  if (p.skladowa) n.append(".").append(p.skladowa);
  return n;
}

template <PlikZadania PlikiZadania::*P>
LiczbyPliku Sprawdz(const std::string& sciezka) {
  return SprawdzLiczbyPliku<typename RekordPliku<P>::Typ>(sciezka);
}

#define QD6_PLIK_Z_LICZBAMI(EXT) PlikZLiczbami{#EXT, &Sprawdz<&PlikiZadania::EXT>}

const PlikZLiczbami kPlikiModelu[] = {
    QD6_PLIK_Z_LICZBAMI(KIE), QD6_PLIK_Z_LICZBAMI(KIZ), QD6_PLIK_Z_LICZBAMI(KIW), QD6_PLIK_Z_LICZBAMI(KIG),
    QD6_PLIK_Z_LICZBAMI(MAT), QD6_PLIK_Z_LICZBAMI(PRZ), QD6_PLIK_Z_LICZBAMI(GRU), QD6_PLIK_Z_LICZBAMI(TYP),
    QD6_PLIK_Z_LICZBAMI(POD), QD6_PLIK_Z_LICZBAMI(PTX), QD6_PLIK_Z_LICZBAMI(NPD), QD6_PLIK_Z_LICZBAMI(ZPD),
    QD6_PLIK_Z_LICZBAMI(TGR), QD6_PLIK_Z_LICZBAMI(TYG), QD6_PLIK_Z_LICZBAMI(WAR), QD6_PLIK_Z_LICZBAMI(ZMM),
    QD6_PLIK_Z_LICZBAMI(SKU), QD6_PLIK_Z_LICZBAMI(SRU), QD6_PLIK_Z_LICZBAMI(SPR), QD6_PLIK_Z_LICZBAMI(DRU),
    QD6_PLIK_Z_LICZBAMI(LIB), QD6_PLIK_Z_LICZBAMI(LIP), QD6_PLIK_Z_LICZBAMI(LIC), QD6_PLIK_Z_LICZBAMI(TYL),
    QD6_PLIK_Z_LICZBAMI(TYC), QD6_PLIK_Z_LICZBAMI(CIS), QD6_PLIK_Z_LICZBAMI(TEB), QD6_PLIK_Z_LICZBAMI(TEP),
    QD6_PLIK_Z_LICZBAMI(SKB), QD6_PLIK_Z_LICZBAMI(SKP), QD6_PLIK_Z_LICZBAMI(MON), QD6_PLIK_Z_LICZBAMI(PRW),
    QD6_PLIK_Z_LICZBAMI(MAS), QD6_PLIK_Z_LICZBAMI(MAW),
};

#undef QD6_PLIK_Z_LICZBAMI

}  // namespace

std::optional<MiejsceLiczby> PierwszaNieskonczona(const std::uint8_t* rekord, std::span<const PoleRzeczywiste> pola) {
  for (const PoleRzeczywiste& p : pola) {
    const std::uint8_t* b = rekord + p.offset;
    for (std::size_t i = 0; i < p.liczba; ++i, b += p.krok)
      if (!Skonczona(b, p.rodzaj)) return MiejsceLiczby{0, NazwaElementu(p, i)};
  }
  return std::nullopt;
}

std::span<const PlikZLiczbami> PlikiModeluZLiczbami() { return kPlikiModelu; }

std::string OpisNieskonczonej(const std::string& plik, const MiejsceLiczby& m) {
  std::string t = "Plik: ";
  t.append(plik).append(", rekord ").append(std::to_string(m.Rekord)).append(", pole ").append(m.Pole);
  return t;
}

}  // namespace qd6
