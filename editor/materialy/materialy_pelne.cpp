#include "editor/materialy/materialy_pelne.h"

#include <cstring>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "platform/pliki.h"

namespace qd6::edytor {

TMaterial RekordPelny(const OpisPelny& o) {
  TMaterial m{};
  m.Nazwa.Ustaw(o.Nazwa);
  m.PelnyOpis = 1;
  m.Rodzaj = TRodzajMaterialu::PelnyOpis;
  m.E = static_cast<float>(o.E);
  m.Ni = static_cast<float>(o.Ni);
  for (int i = 0; i < 6; ++i) m.D[i] = static_cast<float>(o.D[i]);
  m.TrzeciaWartosc = static_cast<float>(o.Kat);
  m.CiezarObjetosciowy = static_cast<float>(o.Ciezar);
  m.AlfaX = static_cast<float>(o.AlfaX);
  m.AlfaY = static_cast<float>(o.AlfaY);
  m.OstatniaWartosc = static_cast<float>(o.AlfaZ);
  return m;
}

TMaterial WpisBazyPelny(const OpisPelny& o, bool zAlfaZ) {
  TMaterial m = RekordPelny(o);
  if (!zAlfaZ) m.OstatniaWartosc = 0;
  return m;
}

TMaterialPowloki RekordPowloki(const OpisPowloki& o) {
  TMaterialPowloki m{};
  m.Nazwa.Ustaw(o.Nazwa);
  for (int i = 0; i < 6; ++i) {
    m.Dp[i] = o.Dp[i];
    m.Dt[i] = o.Dt[i];
  }
  m.CiezarObjetosciowy = o.Ciezar;
  m.AlfaX = o.AlfaX;
  m.AlfaY = o.AlfaY;
  return m;
}

OpisPowloki OpisRekorduPowloki(const TMaterialPowloki& r) {
  OpisPowloki o;
  o.Nazwa = r.Nazwa.Tekst();
  for (int i = 0; i < 6; ++i) {
    o.Dp[i] = r.Dp[i];
    o.Dt[i] = r.Dt[i];
  }
  o.Ciezar = r.CiezarObjetosciowy;
  o.AlfaX = r.AlfaX;
  o.AlfaY = r.AlfaY;
  return o;
}

std::string FolderBaz(const Edytor& e) {
  const std::string& f = e.Obliczenia.FolderProgramu;
  return f.empty() ? platform::ProgramFolder() : f;
}

PlikZadania PlikBazy(const std::string& folder, const char* nazwa, std::size_t rozmiar) {
  return PlikZadania(folder.empty() ? std::string(nazwa) : folder + "/" + nazwa, rozmiar);
}

bool DodajDoBazyMaterialow(const Edytor& e, const std::string& folder, const TMaterial& m) {
  const PlikZadania p = PlikBazy(folder, BazaMaterialow, sizeof(TMaterial));
  // A damaged base is not extended: the new entry would sit across records.
  std::int64_t n = 0;
  if (p.LiczbaRekordow(n) == StanPliku::Zniszczony) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "");
    return false;
  }
  return p.Dopisz(m) == StanPliku::Ok;
}

bool DodajDoBazyPowlok(const Edytor& e, const std::string& folder, const TMaterialPowloki& m) {
  const PlikZadania p = PlikBazy(folder, BazaDlaPowlok, sizeof(TMaterialPowloki));
  std::int64_t n = 0;
  if (p.LiczbaRekordow(n) == StanPliku::Zniszczony) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "");
    return false;
  }
  return p.Dopisz(m) == StanPliku::Ok;
}

bool CzytajBazePowlok(const std::string& folder, std::vector<TMaterialPowloki>& wpisy) {
  const StanPliku s = PlikBazy(folder, BazaDlaPowlok, sizeof(TMaterialPowloki)).CzytajWszystkie(wpisy);
  return s == StanPliku::Ok || s == StanPliku::Brak;
}

bool ZapiszMaterialPowloki(Edytor& e, TMaterialPowloki& m, TMaterial& wynik) {
  const PlikZadania& p = e.Pliki().MAP;
  std::int64_t n = 0;
  const StanPliku s = p.LiczbaRekordow(n);
  if (s != StanPliku::Ok && s != StanPliku::Brak) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "");
    return false;
  }
  m.Numer = static_cast<std::int32_t>(n + 1);
  if (n + 1 > 255 || p.Zapisz(n, m) != StanPliku::Ok) return false;
  wynik = TMaterial{};
  wynik.Nazwa = m.Nazwa;
  wynik.Rodzaj = TRodzajMaterialu::Powlokowy;
  wynik.Klasa = static_cast<std::uint8_t>(m.Numer);
  return true;
}

bool UstawPunktyMaterialuPowloki(Edytor& e, TMaterialPowloki& m, const double (&punkty)[3][3]) {
  const PlikZadania& p = e.Pliki().MAP;
  std::int64_t n = 0;
  if (m.Numer < 1 || p.LiczbaRekordow(n) != StanPliku::Ok || m.Numer > n) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "");
    return false;
  }
  TMaterialPowloki r = m;
  double* cel[3] = {r.Punkt1, r.Punkt2, r.Punkt3};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) cel[i][k] = punkty[i][k];
  if (p.Zapisz(m.Numer - 1, r) != StanPliku::Ok) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "");
    return false;
  }
  m = r;
  return true;
}

}  // namespace qd6::edytor
