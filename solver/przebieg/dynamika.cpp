#include "solver/przebieg/dynamika.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/plik_tekstowy.h"
#include "solver/agregacja.h"
#include "solver/czestosci.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder {

const char* TekstKoduCzestosci(int kod) {
  switch (kod) {
    case kBrakStopniSwobody: return "Brak stopni swobody";
    case kZaMaloStopniSwobody: return "Za mało stopni swobody";
    case kBrakWektorowStartowych: return "Nie ma wektorów początkowych";
    case kBrakPierwiastkow: return "Brak pierwiastków";
    case kBrakWartosciWlasnych: return "Brak wartości własnych";
  }
  return "";
}

namespace {

// ".ITD": per frequency ω (significant digits), four blanks and its last
// relative change in percent (fixed, width 10, 4 decimals); code page 1250.
bool ZapiszITD(const Solver& s, const WynikCzestosci& w) {
  std::vector<std::string> linie;
  for (std::size_t k = 0; k < w.omega.size(); ++k)
    linie.push_back(FormatujLiczbeObliczen(s.Liczby, 0, 0, static_cast<double>(w.omega[k]), 4) + "    " +
                    FormatujLiczbeObliczen(s.Liczby, 2, 10, static_cast<double>(w.zmiany[k]), 4));
  return ZapiszPlikTekstowy(s.Plik("ITD"), linie);
}

}  // namespace

bool CzestosciWlasne(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno, const EtapyPrzebiegu& e, int& kod) {
  TNaglowekZadania& h = s.Naglowek();
  UkladRownan& u = s.rownania;
  kod = kCzestosciGotowe;
  u.NRHS = 1;
  u.masy.assign(static_cast<std::size_t>(std::max(0, h.LiczbaRownan)), 0.0L);
  if (!AgregujMacierzSztywnosci(s)) return false;
  if (u.niezeroweNaPrzekatnej == 0) {
    kod = kBrakStopniSwobody;
    return true;
  }
  // A negative mass makes the mass matrix indefinite: the problem has no
  // natural frequencies to find.
  for (long double m : u.masy)
    if (m < 0) {
      kod = kBrakWartosciWlasnych;
      return true;
    }
  const int chciane = h.LiczbaCzestosci;
  const int liczba = DopuszczalnaLiczbaCzestosci(chciane, u.dodatnieMasy);
  if (liczba <= 0) {
    kod = kZaMaloStopniSwobody;
    return true;
  }
  if (liczba < chciane) {
    okno.Komunikat({"UWAGA", "Zmniejszono liczbę częstości do", "(" + std::to_string(liczba) + ")"});
    h.LiczbaCzestosci = static_cast<std::uint8_t>(liczba);
  }

  ZadanieCzestosci z;
  z.p = liczba;
  z.limitIteracji = h.IteracjeCzestosci;
  z.dokladnosc = h.DokladnoscCzestosci;
  z.krok = [&](int nr) {
    p.NumerIteracji = nr;
    okno.LiniaPostepu(s.BiezacySchemat, nr);
    okno.Postep(EtapObliczen::Przemieszczenia, 0.0);
    okno.PrzetworzKomunikaty();
  };
  z.postepRozkladu = [&](double f) {
    okno.Postep(EtapObliczen::Rozklad, f);
    okno.PrzetworzKomunikaty();
  };
  z.postepPodstawienia = [&](double f) {
    okno.Postep(EtapObliczen::Przemieszczenia, f);
    okno.PrzetworzKomunikaty();
  };
  okno.WlaczEtap(EtapObliczen::Rozklad, "");
  WynikCzestosci w = IteracjaPodprzestrzeni(u.macierz, u.NEQ, u.BAND, u.masy, z);
  u.macierz.Zwolnij();
  u.masy.clear();
  if (w.kod != kCzestosciGotowe) {
    kod = w.kod;
    return true;
  }
  if (w.wyczerpano)
    okno.Komunikat({"UWAGA", "Wyczerpano liczbę iteracji", "Sprawdź dokładność"});
  if (!ZapiszITD(s, w)) {
    okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", s.zadanie.Nazwa + ".ITD"});
    return false;
  }
  okno.WlaczEtap(EtapObliczen::Przemieszczenia, "");
  if (!e.ZapiszPostacieDrgan || !e.ZapiszPostacieDrgan(s, w.postacie)) {
    okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", s.zadanie.Nazwa + ".PRD"});
    return false;
  }
  h.CzestosciSolvera = static_cast<std::uint8_t>(std::clamp(w.iteracje, 0, 255));
  return true;
}

}  // namespace qd6::kalder
