#include "results/design/zelbet/preferencje_kalkulatora.h"

#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

namespace {
void Wpisz(ShortString<8>& pole, const std::string& tekst, char separator) {
  pole.Ustaw(UjednolicSeparator(tekst, separator));
}
std::string Odczytaj(const ShortString<8>& pole, char separator) { return UjednolicSeparator(pole.Tekst(), separator); }
}  // namespace

StanPliku ZapiszPreferencjeKalkulatora(const TWartosciPreferencji& w, char separator, const std::string& sciezka) {
  TPreferencjeKalkulatora r{};
  r.KlasaBetonu = w.KlasaBetonu;
  Wpisz(r.AlfaC, w.AlfaC, separator);
  r.StalPodluzna = w.StalPodluzna;
  r.StalPoprzeczna = w.StalPoprzeczna;
  r.ProcentDoPodpory = w.ProcentDoPodpory;
  r.RodzajCementu = w.RodzajCementu;
  Wpisz(r.WiekBetonu, w.WiekBetonu, separator);
  Wpisz(r.CzasObciazenia, w.CzasObciazenia, separator);
  Wpisz(r.Wilgotnosc, w.Wilgotnosc, separator);
  Wpisz(r.SzerokoscRysy, w.SzerokoscRysy, separator);
  Wpisz(r.SrednicaGorna, w.SrednicaGorna, separator);
  Wpisz(r.SrednicaDolna, w.SrednicaDolna, separator);
  Wpisz(r.SrednicaStrzemion, w.SrednicaStrzemion, separator);
  Wpisz(r.OtulinaGorna, w.OtulinaGorna, separator);
  Wpisz(r.OtulinaDolna, w.OtulinaDolna, separator);
  r.CietaStrzemion = w.CietaStrzemion;
  r.GrupyGora = w.GrupyGora;
  r.GrupyDolem = w.GrupyDolem;
  r.PodzialyOdcinka = w.PodzialyOdcinka;
  r.RozmiescPrety = w.RozmiescPrety;
  r.SgnSkrecanie = w.SgnSkrecanie;
  r.SguRysy = w.SguRysy;
  r.SguUgiecie = w.SguUgiecie;
  r.OdcinekDrugiegoRodzaju = w.OdcinekDrugiegoRodzaju;
  r.SilyKrawedziowe = w.SilyKrawedziowe;
  r.StropGestozebrowy = w.StropGestozebrowy;
  r.WezlyPrzesuwne = w.WezlyPrzesuwne;
  PlikZadania plik(sciezka, sizeof(TPreferencjeKalkulatora));
  return plik.ZapiszWszystkie(std::span<const TPreferencjeKalkulatora>(&r, 1));
}

StanPliku CzytajPreferencjeKalkulatora(TWartosciPreferencji& w, char separator, const std::string& sciezka) {
  PlikZadania plik(sciezka, sizeof(TPreferencjeKalkulatora));
  std::int64_t n = 0;
  StanPliku s = plik.LiczbaRekordow(n);
  if (s != StanPliku::Ok) return s;
  if (n < 1) return StanPliku::Zniszczony;
  TPreferencjeKalkulatora r;
  s = plik.Czytaj(0, r);
  if (s != StanPliku::Ok) return s;
  w.KlasaBetonu = r.KlasaBetonu;
  w.AlfaC = Odczytaj(r.AlfaC, separator);
  w.StalPodluzna = r.StalPodluzna;
  w.StalPoprzeczna = r.StalPoprzeczna;
  w.ProcentDoPodpory = r.ProcentDoPodpory;
  w.RodzajCementu = r.RodzajCementu;
  w.WiekBetonu = Odczytaj(r.WiekBetonu, separator);
  w.CzasObciazenia = Odczytaj(r.CzasObciazenia, separator);
  w.Wilgotnosc = Odczytaj(r.Wilgotnosc, separator);
  w.SzerokoscRysy = Odczytaj(r.SzerokoscRysy, separator);
  w.SrednicaGorna = Odczytaj(r.SrednicaGorna, separator);
  w.SrednicaDolna = Odczytaj(r.SrednicaDolna, separator);
  w.SrednicaStrzemion = Odczytaj(r.SrednicaStrzemion, separator);
  w.OtulinaGorna = Odczytaj(r.OtulinaGorna, separator);
  w.OtulinaDolna = Odczytaj(r.OtulinaDolna, separator);
  w.CietaStrzemion = r.CietaStrzemion;
  w.GrupyGora = r.GrupyGora;
  w.GrupyDolem = r.GrupyDolem;
  w.PodzialyOdcinka = r.PodzialyOdcinka;
  w.RozmiescPrety = r.RozmiescPrety != 0;
  w.SgnSkrecanie = r.SgnSkrecanie != 0;
  w.SguRysy = r.SguRysy != 0;
  w.SguUgiecie = r.SguUgiecie != 0;
  w.OdcinekDrugiegoRodzaju = r.OdcinekDrugiegoRodzaju != 0;
  w.SilyKrawedziowe = r.SilyKrawedziowe != 0;
  w.StropGestozebrowy = r.StropGestozebrowy != 0;
  w.WezlyPrzesuwne = r.WezlyPrzesuwne != 0;
  return StanPliku::Ok;
}

}  // namespace qd6::zelbet
