// Bar sections: the store of .PRZ and the description files, assignment,
// and the hand-off to the section program.
#include "editor/przekroje/przekroje.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/pola_rzeczywiste.h"
#include "common/przekroj_z_opisu.h"
#include "common/przekroj_zmienny_w_miejscu.h"
#include "common/rekordy_skv.h"
#include "komunikaty/zwrot_sekvio.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "platform/pliki.h"
#include "platform/procesy.h"

namespace qd6::edytor {

namespace {

namespace fs = std::filesystem;

// Bars hold section numbers in one byte.
constexpr std::int32_t NajwiecejPrzekrojow = 255;

std::string PlikOpisu(const Edytor& e, std::int32_t n) {
  return e.zadanie.PlikWFolderze(NazwaPlikuNumerowana(e.zadanie.Nazwa, n));
}

std::int32_t Liczba(const Edytor& e) { return static_cast<std::int32_t>(e.zadanie.Pliki.PRZ.LiczbaRekordow()); }

bool Kratownica(const Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
}

}  // namespace

bool PrzekrojZmieniony(const Edytor& e, const TPrzekroj& p) {
  const TPrzekroj& b = e.Przekroje.BiezacyPrzekroj;
  if (p.Nazwa.Tekst() != b.Nazwa.Tekst()) return true;
  const double a[] = {p.A, p.Ay, p.Az, p.Jx, p.Jy, p.Jz, p.Ws, p.Skrajna1, p.Skrajna2, p.Obwod};
  const double c[] = {b.A, b.Ay, b.Az, b.Jx, b.Jy, b.Jz, b.Ws, b.Skrajna1, b.Skrajna2, b.Obwod};
  for (std::size_t i = 0; i < std::size(a); ++i)
    if (a[i] != c[i]) return true;
  if (p.Zarezerwowany42 != b.Zarezerwowany42 || p.Zbieznosc != b.Zbieznosc) return true;
  if (p.LiczbaPunktow != b.LiczbaPunktow) return true;
  for (int i = 0; i < std::clamp(p.LiczbaPunktow, 0, 8); ++i)
    if (p.Punkty[i][0] != b.Punkty[i][0] || p.Punkty[i][1] != b.Punkty[i][1]) return true;
  return false;
}

bool ZapiszPrzekroj(Edytor& e, const TPrzekroj& p) {
  const PlikZadania& prz = e.Pliki().PRZ;
  e.Naglowek().ModelZmieniony = 1;
  const std::int32_t s = Liczba(e);
  if (s == 0) {
    if (!ZapisUdany(e, prz, prz.ZapiszWszystkie(std::vector<TPrzekroj>{p}))) return false;
  } else if (e.NumerPrzekroju > 0 && e.NumerPrzekroju <= s + 1 && (s == 1 || PrzekrojZmieniony(e, p))) {
    if (!ZapisUdany(e, prz, prz.Zapisz(e.NumerPrzekroju - 1, p))) return false;
  }
  e.LiczbaPrzekrojow = Liczba(e);
  e.Przekroje.BiezacyPrzekroj = p;
  ZapiszNaglowekZadania(e);
  return true;
}

bool CzytajPrzekroje(Edytor& e, std::vector<TPrzekroj>& p) {
  p.clear();
  const PlikZadania& prz = e.Pliki().PRZ;
  if (!prz.Istnieje()) return true;
  const StanPliku s = prz.CzytajWszystkie(p);
  if (s == StanPliku::Ok) return true;
  KomunikatEdytora(e, "BŁĄD", "Błędy w opisie przekrojów", "", "OK");
  return false;
}

bool CzytajPrzekroj(Edytor& e, std::int32_t n) {
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  if (n < 1 || n > static_cast<std::int32_t>(p.size())) return false;
  TPrzekroj r = p[n - 1];
  if (r.Zmienny == 0 || std::fabs(r.Zbieznosc) < 0.1) r.Zbieznosc = 0;
  e.Przekroje.BiezacyPrzekroj = r;
  e.NumerPrzekroju = n;
  return true;
}

TPrzekroj PrzekrojParametryczny(const Edytor& e, const WartosciPrzekroju& w, const TPrzekroj* istniejacy) {
  // An existing section keeps what the dialog does not show (its flags, its
  // taper, its outline); a new one starts cleared.
  TPrzekroj p = istniejacy != nullptr ? *istniejacy : TPrzekroj{};
  if (!w.Nazwa.empty()) p.Nazwa.Ustaw(w.Nazwa);
  else if (istniejacy == nullptr || p.Nazwa.Tekst().empty()) p.Nazwa.Ustaw("Opis użytkownika");
  p.A = w.A;
  if (Kratownica(e)) {
    // Trusses: the area and the perimeter; unit moments, no extents.
    p.Obwod = w.Obwod;
    p.Jx = p.Jy = p.Jz = 1;
    return p;
  }
  p.Ay = w.Ay;
  p.Az = w.Az;
  p.Jx = w.Jx;
  p.Jy = w.Jy;
  p.Jz = w.Jz;
  p.Obwod = w.Obwod;
  // A section with an outline keeps its points.
  if (p.MaZarys == 1) return p;
  // The extreme fibres as four points in mm: the first coordinate along z′,
  // the second along y′.
  p.LiczbaPunktow = 4;
  const double punkty[4][2] = {{0, w.YPlus * 10}, {0, -w.YMinus * 10}, {w.ZPlus * 10, 0}, {-w.ZMinus * 10, 0}};
  for (int i = 0; i < 4; ++i) {
    p.Punkty[i][0] = punkty[i][0];
    p.Punkty[i][1] = punkty[i][1];
  }
  return p;
}

TPrzekroj RekordZOpisu(const TRekordPrzekrojuPlik& opis) {
  TPrzekroj p = PrzekrojZOpisu(opis);
  p.LiczbaPunktow = opis.LiczbaPunktow;
  for (int i = 0; i < std::clamp(opis.LiczbaPunktow, 0, 8); ++i) {
    p.Punkty[i][0] = opis.Zarys[i].x;
    p.Punkty[i][1] = opis.Zarys[i].y;
  }
  return p;
}

bool ZapiszNazweWOpisie(const Edytor& e, const std::string& plik, const std::string& nazwa) {
  const PlikZadania opis(plik, sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (opis.CzytajWszystkie(rekordy) != StanPliku::Ok) return false;
  for (TRekordPrzekrojuPlik& r : rekordy) r.Parametry.Opis.Ustaw(nazwa);
  return ZapisUdany(e, opis, opis.ZapiszWszystkie(rekordy));
}

bool ZapiszParametryPrzekroju(Edytor& e, std::int32_t n, const TPrzekroj& istniejacy, const WartosciPrzekroju& w) {
  const TPrzekroj p = PrzekrojParametryczny(e, w, &istniejacy);
  e.Przekroje.BiezacyPrzekroj = istniejacy;
  e.NumerPrzekroju = n;
  if (!PrzekrojZmieniony(e, p)) return true;
  // The record holds the section; a description file that cannot be read
  // whole is left as it is.
  const std::string plik = PlikOpisu(e, n);
  if (istniejacy.MaZarys == 1 && PlikZadania(plik, sizeof(TRekordPrzekrojuPlik)).Istnieje())
    static_cast<void>(ZapiszNazweWOpisie(e, plik, p.Nazwa.Tekst()));  // its message is shown
  return ZapiszPrzekroj(e, p);
}

bool UtworzRekordPrzekroju(Edytor& e, bool nowy) {
  if (nowy) e.NumerPrzekroju = Liczba(e) + 1;
  TRekordPrzekrojuPlik opis{};
  if (!CzytajOpisPrzekroju(e, opis)) return false;
  return ZapiszPrzekroj(e, RekordZOpisu(opis));
}

bool PrzekrojZBazy(Edytor& e, const std::string& plikPrm) {
  const PlikZadania baza(plikPrm, sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (!baza.Istnieje() || baza.CzytajWszystkie(rekordy) != StanPliku::Ok || rekordy.empty()) {
    KomunikatEdytora(e, "BŁĄD", "To nie jest plik z opisem przekroju", "", "OK");
    return false;
  }
  // A base file holding a NaN or an infinity is refused before the task gets
  // a copy of it.
  if (const auto m = NieskonczonaWRekordach(rekordy)) {
    KomunikatEdytora(e, "BŁĄD", "To nie jest plik z opisem przekroju",
                     OpisNieskonczonej(std::filesystem::path(plikPrm).filename().string(), *m), "OK");
    return false;
  }
  const std::int32_t n = Liczba(e) + 1;
  if (n > NajwiecejPrzekrojow) {
    KomunikatEdytora(e, "UWAGA", "Model ma już 255 przekrojów", "Zadaj jeden z istniejących", "OK");
    return false;
  }
  const PlikZadania opis(PlikOpisu(e, n), sizeof(TRekordPrzekrojuPlik));
  if (!ZapisUdany(e, opis, opis.ZapiszWszystkie(rekordy))) return false;
  e.NumerPrzekroju = n;
  return UtworzRekordPrzekroju(e, true);
}

void PrzekrojWszystkimPretom(Edytor& e) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const bool rama = e.TypModelu() >= TypModeluZadania::BelkaProsta;
  for (TPret& p : e.ElementyPretowe) {
    // The first section is taken as a constant one: no bar keeps a taper
    // start point.
    p.Przekroj = 1;
    p.WektorKIZ = 0;
    if (!rama || p.WektorKIE != 0 || p.KodOsi != 0 || p.Wezel1 <= 0) continue;
    const std::int32_t a = p.Wezel1, b = std::abs(p.Wezel2);
    if (a > e.LiczbaWezlow() || b < 1 || b > e.LiczbaWezlow()) continue;
    const TWezel& w1 = e.WspolrzedneWezlow[a - 1];
    const TWezel& w2 = e.WspolrzedneWezlow[b - 1];
    const bool pionowy = std::fabs(w1.x - w2.x) < 0.01 && std::fabs(w1.y - w2.y) < 0.01;
    p.KodOsi = pionowy ? 1 : 3;
  }
  e.NumerPrzekroju = 0;
  ZapiszGeometrieIKrok(e);
}

bool PrzekrojZmienny(const Edytor& e) {
  const TPrzekroj& p = e.Przekroje.BiezacyPrzekroj;
  return p.Zmienny != 0 && std::fabs(p.Zbieznosc) >= 0.1;
}

double OdlegloscOdPoczatkuZbieznosci(const Edytor& e, const TPret& b, std::int32_t w) {
  if (b.WektorKIZ < 1 || b.WektorKIZ > static_cast<std::int32_t>(e.WektoryKIZ.size()) || w < 1 ||
      w > e.LiczbaWezlow())
    return 0;
  const TWektorOdniesienia& q = e.WektoryKIZ[b.WektorKIZ - 1];
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

double PolowaWzrostuPreta(const Edytor& e, const TPret& b) {
  const double r =
      (OdlegloscOdPoczatkuZbieznosci(e, b, b.Wezel1) + OdlegloscOdPoczatkuZbieznosci(e, b, std::abs(b.Wezel2))) / 2;
  return r * e.Przekroje.BiezacyPrzekroj.Zbieznosc / 2;
}

bool PrzekrojZmiennyPreta(Edytor& e, const TPret& b) {
  TOpisPrzekrojuParam o;
  if (!CzytajOpisPrzekrojuZmiennego(e.zadanie.PlikWFolderze(NazwaPlikuNumerowana(e.zadanie.Nazwa, e.NumerPrzekroju)),
                                    o))
    return false;
  TPrzekroj& p = e.Przekroje.BiezacyPrzekroj;
  TPrzekroj w{};
  w.Zbieznosc = p.Zbieznosc;
  std::vector<std::array<double, 3>> punkty;
  if (!CharakterystykiPrzekroju(o, w, PolowaWzrostuPreta(e, b), punkty)) return false;
  p.A = w.A;
  p.Ay = w.Ay;
  p.Az = w.Az;
  p.Jx = w.Jx;
  p.Jy = w.Jy;
  p.Jz = w.Jz;
  p.Obwod = w.Obwod;
  return true;
}

void UporzadkujPretyWzdluzLinii(Edytor& e, std::int32_t pierwszyWezel) {
  std::int32_t wezel = pierwszyWezel;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n < 1 || n > e.LiczbaPretow() || e.ElementyPretowe[n - 1].Wezel1 <= 0) continue;
    const TPret& p = e.ElementyPretowe[n - 1];
    if (p.Wezel1 != wezel && p.Wezel2 == wezel) OdwrocPret(e, n);
    wezel = e.ElementyPretowe[n - 1].Wezel2;
  }
}

namespace {

// The timber construction lengths of the picked bars (see
// NadajPrzekrojWybranym).
void DlugosciDrewnaWybranych(Edytor& e, double dlugoscDrewna, bool kazdemu) {
  // A bar hinged at both ends is a member by itself; the others take the
  // length given and are linked to the neighbours in the pick order they
  // share a node with.
  const auto& w = e.ZbiorWyboru;
  auto wspolnyWezel = [&e, kazdemu](std::int32_t a, std::int32_t b) {
    if (kazdemu) return true;
    const TPret& p = e.ElementyPretowe[a - 1];
    const TPret& q = e.ElementyPretowe[b - 1];
    const std::int32_t p1 = std::abs(p.Wezel1), p2 = std::abs(p.Wezel2);
    const std::int32_t q1 = std::abs(q.Wezel1), q2 = std::abs(q.Wezel2);
    return p1 == q1 || p1 == q2 || p2 == q1 || p2 == q2;
  };
  const auto liczba = static_cast<std::int32_t>(e.ElementyPretowe.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] < 1 || w[i] > liczba) continue;
    TPret& p = e.ElementyPretowe[w[i] - 1];
    const bool przegub1 = p.Koniec1 >= 1 && p.Koniec1 <= 99, przegub2 = p.Koniec2 >= 1 && p.Koniec2 <= 99;
    const std::int32_t k1 = std::abs(p.Wezel1), k2 = std::abs(p.Wezel2);
    if (!kazdemu && przegub1 && przegub2 && k1 >= 1 && k2 >= 1 && k1 <= e.LiczbaWezlow() && k2 <= e.LiczbaWezlow()) {
      const TWezel& a = e.WspolrzedneWezlow[k1 - 1];
      const TWezel& b = e.WspolrzedneWezlow[k2 - 1];
      p.DlugoscKonstrukcyjna = static_cast<float>(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                                                            (a.z - b.z) * (a.z - b.z)));
      continue;
    }
    p.DlugoscKonstrukcyjna = static_cast<float>(dlugoscDrewna);
    if (w.size() < 2) continue;
    if (i > 0 && w[i - 1] >= 1 && w[i - 1] <= liczba && wspolnyWezel(w[i], w[i - 1]))
      p.PoprzedniWLancuchu = static_cast<std::uint16_t>(w[i - 1]);
    if (i + 1 < w.size() && w[i + 1] >= 1 && w[i + 1] <= liczba && wspolnyWezel(w[i], w[i + 1]))
      p.NastepnyWLancuchu = static_cast<std::uint16_t>(w[i + 1]);
  }
}

// Divides the picked bars into equal parts no longer than `maks` (the
// division of the bar commands by the longest piece) and adds the new
// parts to the pick. True when a bar was divided: the division has then
// written the model and stored the step.
bool PodzielPretyZmienne(Edytor& e, double maks) {
  StanEdycji& s = e.Edycja;
  // The division's own settings are put back afterwards.
  const auto czesci = s.LiczbaCzesci;
  const bool pelny = s.PelnyZakres, wgDlugosci = s.WgDlugosci, rowno = s.Rowno;
  const double dlugosc = s.DlugoscMaksymalna;
  const std::int32_t pierwszy = s.PierwszyWezelOdcinka, ostatni = s.OstatniWezelOdcinka;
  s.LiczbaCzesci = 1;
  s.PelnyZakres = s.WgDlugosci = s.Rowno = true;
  s.DlugoscMaksymalna = maks;
  s.PierwszyWezelOdcinka = s.OstatniWezelOdcinka = 0;
  const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
  const std::int32_t przed = e.LiczbaPretow();
  PodzielPrety(e);
  s.LiczbaCzesci = czesci;
  s.PelnyZakres = pelny;
  s.WgDlugosci = wgDlugosci;
  s.Rowno = rowno;
  s.DlugoscMaksymalna = dlugosc;
  s.PierwszyWezelOdcinka = pierwszy;
  s.OstatniWezelOdcinka = ostatni;
  e.ZbiorWyboru = wybrane;
  for (std::int32_t n = przed + 1; n <= e.LiczbaPretow(); ++n) e.ZbiorWyboru.push_back(n);
  return e.LiczbaPretow() > przed;
}

}  // namespace

bool NadajPrzekrojWybranym(Edytor& e, const OpcjeNadaniaPrzekroju& o) {
  if (e.ZbiorWyboru.empty() || e.NumerPrzekroju < 1) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const TypModeluZadania t = e.TypModelu();
  const bool osie = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  // A variable section grows from the start of the picked line: one taper
  // vector at that node, shared by every bar of the pick.
  std::int32_t kiz = 0;
  if (PrzekrojZmienny(e)) {
    std::int32_t w = o.WezelPoczatku;
    if (w < 1 || w > e.LiczbaWezlow()) {
      const std::int32_t b = e.ZbiorWyboru.front();
      w = b >= 1 && b <= e.LiczbaPretow() ? std::abs(e.ElementyPretowe[b - 1].Wezel1) : 0;
    }
    if (w >= 1 && w <= e.LiczbaWezlow()) {
      const TWezel& q = e.WspolrzedneWezlow[w - 1];
      e.WektoryKIZ.push_back({q.x, q.y, q.z});
      kiz = static_cast<std::int32_t>(e.WektoryKIZ.size());
    }
  }
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
    TPret& p = e.ElementyPretowe[n - 1];
    if (osie) {
      if (e.Przekroje.KodKierunku != 0) {
        p.KodOsi = e.Przekroje.KodKierunku;
        p.WektorKIE = 0;
      }
      p.ObrotPrzekroju = 0;
    }
    p.Przekroj = static_cast<std::uint8_t>(e.NumerPrzekroju);
    p.WektorKIZ = kiz;
  }
  if (o.DlugoscDrewna > 0 && e.Przekroje.BiezacyPrzekroj.Drewniany) DlugosciDrewnaWybranych(e, o.DlugoscDrewna, o.DrewnoKazdemu);
  if (kiz == 0 || o.MaksymalnaDlugosc <= 0 || !PodzielPretyZmienne(e, o.MaksymalnaDlugosc)) ZapiszGeometrieIKrok(e);
  return true;
}

void UsunZbednePrzekroje(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  const std::size_t n = p.size();
  std::vector<std::uint8_t> uzyty(n + 1, 0);
  for (const TPret& b : e.ElementyPretowe)
    for (std::uint8_t k : {b.Przekroj, b.Przekroj2})
      if (k >= 1 && k <= n) uzyty[k] = 1;
  std::vector<std::uint8_t> nowy(256, 0);
  std::vector<TPrzekroj> zostaja;
  for (std::size_t k = 1; k <= n; ++k) {
    std::error_code ec;
    if (!uzyty[k]) {
      fs::remove(PlikOpisu(e, static_cast<std::int32_t>(k)), ec);
      continue;
    }
    zostaja.push_back(p[k - 1]);
    nowy[k] = static_cast<std::uint8_t>(zostaja.size());
    // Ascending order: the new name belongs to a file already erased or
    // renamed.
    if (nowy[k] != k && p[k - 1].MaZarys == 1)
      fs::rename(PlikOpisu(e, static_cast<std::int32_t>(k)), PlikOpisu(e, nowy[k]), ec);
  }
  for (TPret& b : e.ElementyPretowe) {
    if (b.Przekroj >= 1 && b.Przekroj <= n) b.Przekroj = nowy[b.Przekroj];
    if (b.Przekroj2 >= 1 && b.Przekroj2 <= n) b.Przekroj2 = nowy[b.Przekroj2];
  }
  const PlikZadania& prz = e.Pliki().PRZ;
  if (zostaja.empty()) static_cast<void>(ZapisUdany(e, prz, prz.Usun()));  // its message is shown
  else static_cast<void>(ZapisUdany(e, prz, prz.ZapiszWszystkie(zostaja)));  // its message is shown
  e.LiczbaPrzekrojow = static_cast<std::int32_t>(zostaja.size());
}

void UsunWszystkiePrzekroje(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  const TypModeluZadania t = e.TypModelu();
  const bool bezKIE = t >= TypModeluZadania::KrataPlaska && t <= TypModeluZadania::Ruszt;
  for (TPret& b : e.ElementyPretowe) {
    b.Przekroj = b.Przekroj2 = 0;
    b.ObrotPrzekroju = 0;
    b.WektorKIZ = 0;
    b.DlugoscKonstrukcyjna = 0;
    b.PoprzedniWLancuchu = b.NastepnyWLancuchu = 0;
    if (bezKIE) b.WektorKIE = 0;
  }
  const std::int32_t s = std::max(Liczba(e), e.LiczbaPrzekrojow);
  for (std::int32_t k = 1; k <= s; ++k) {
    std::error_code ec;
    fs::remove(PlikOpisu(e, k), ec);
  }
  static_cast<void>(ZapisUdany(e, e.Pliki().PRZ, e.Pliki().PRZ.Usun()));  // its message is shown
  e.LiczbaPrzekrojow = 0;
  if (bezKIE) {
    e.WektoryKIE.clear();
    static_cast<void>(ZapisUdany(e, e.Pliki().KIE, e.Pliki().KIE.Usun()));  // its message is shown
  }
}

bool ZamienPrzekroj(Edytor& e, std::int32_t z, std::int32_t na, bool usunZbedne) {
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  if (z < 1 || na < 1 || z == na || z > static_cast<std::int32_t>(p.size()) ||
      na > static_cast<std::int32_t>(p.size()))
    return false;
  if (p[na - 1].Zmienny) {
    KomunikatEdytora(e, "UWAGA", "Nie zmieniono przekrojów", "Wybrano zmienny", "OK");
    return false;
  }
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  for (TPret& b : e.ElementyPretowe) {
    if (b.Przekroj == z) {
      b.Przekroj = static_cast<std::uint8_t>(na);
      b.WektorKIZ = 0;
    }
    if (b.Przekroj2 == z) b.Przekroj2 = static_cast<std::uint8_t>(na);
  }
  if (usunZbedne) UsunZbednePrzekroje(e);
  ZapiszGeometrieIKrok(e);
  return true;
}

std::string ArgumentSekvio(Edytor& e, std::int32_t material) {
  TRodzajMaterialu rodzaj = TRodzajMaterialu::Stal;  // steel when the task has no materials
  std::string norma;
  const PlikZadania& mat = e.Pliki().MAT;
  TMaterial m{};
  if (mat.Istnieje() && mat.Czytaj(std::max(material, 1) - 1, m) == StanPliku::Ok) {
    rodzaj = m.Rodzaj;
    norma = m.Norma.Tekst();
  }
  std::string slowo;
  if (e.TypModelu() == TypModeluZadania::Powloka && e.LiczbaPlaskich() > 0) slowo = " Obiekt";
  else if (rodzaj == TRodzajMaterialu::Stal) slowo = " Stal";
  else if (rodzaj == MaterialDrewniany) slowo = " Drewno";
  else if (rodzaj == TRodzajMaterialu::Inny) slowo = " Inny";
  else slowo = " Beton";
  if (norma.find("PN-EN") != std::string::npos) slowo += "EN";
  return NazwaPlikuNumerowana(e.zadanie.Nazwa, e.NumerPrzekroju) + slowo;
}

bool ObliczPrzekroj(Edytor& e, bool nowy, std::int32_t material, bool& anulowano) {
  Sufler(e, "Przekrój/Obliczany");
  anulowano = false;
  if (nowy) e.NumerPrzekroju = Liczba(e) + 1;
  if (e.NumerPrzekroju > NajwiecejPrzekrojow) {
    KomunikatEdytora(e, "UWAGA", "Model ma już 255 przekrojów", "Zadaj jeden z istniejących", "OK");
    e.NumerPrzekroju = 0;
    anulowano = true;
    return false;
  }
  const std::string argument = ArgumentSekvio(e, material);
  std::string folderProgramow = e.Obliczenia.FolderProgramu.empty() ? platform::ProgramFolder()
                                                                    : e.Obliczenia.FolderProgramu;
  const std::string program = platform::Shell::resolveProgram(folderProgramow + "/Sekvio6.exe");
  if (program.empty()) {
    KomunikatEdytora(e, "UWAGA", "Nie ma programu Sekvio", "Nie można obliczyć przekroju", "OK");
    e.NumerPrzekroju = 0;
    anulowano = true;
    return false;
  }
  const std::string folder = e.zadanie.Folder.empty() ? platform::GetCurrentFolder() : e.zadanie.Folder;
  const std::string skv = folder + "/" + NazwaPlikuSKV;
  if (platform::FileExists(skv)) static_cast<void>(platform::RemoveFile(skv));  // clean-up: best effort
  if (platform::FileExists(skv)) {
    KomunikatEdytora(e, "UWAGA", "Nie mogę uruchomić Sekvioa", "Usuń plik SKV", "OK");
    e.NumerPrzekroju = 0;
    return false;
  }
  std::string powod;
  bool zaakceptowano = false;
  StanPliku stan = StanPliku::Brak;
  if (!platform::Shell::execute(program, {argument}, folder, &powod) ||
      !CzekajNaZwrotSekvio(skv, zaakceptowano, stan) || !zaakceptowano) {
    e.NumerPrzekroju = 0;
    anulowano = true;
    return false;
  }
  // The computed record is always written, even when it equals the current
  // section.
  e.Przekroje.BiezacyPrzekroj.Nazwa.Ustaw("");
  e.Przekroje.BiezacyPrzekroj.LiczbaPunktow = -1;
  return UtworzRekordPrzekroju(e, false);
}

std::vector<std::int32_t> PretyPrzekroju(const Edytor& e, std::int32_t n) {
  std::vector<std::int32_t> wynik;
  if (n < 1) return wynik;
  const int wybor = e.Przekroje.WyborPrzekrojowPodwojnych;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    if (!e.WidocznePrety.empty() && (b >= e.WidocznePrety.size() || !e.WidocznePrety[b])) continue;
    const TPret& p = e.ElementyPretowe[b];
    if ((wybor != 2 && p.Przekroj == n) || (wybor != 1 && p.Przekroj2 == n))
      wynik.push_back(static_cast<std::int32_t>(b + 1));
  }
  return wynik;
}

}  // namespace qd6::edytor
