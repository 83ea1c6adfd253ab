#include "results/design/stal/stal_element.h"

#include <algorithm>
#include <cmath>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_modelu.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_klasyfikacja.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_raport.h"
#include "results/design/stal/stal_sily.h"
#include "results/design/stal/stal_statecznosc.h"
#include "results/miejsce_preta.h"
#include "results/wybor_luku.h"
#include "results/design/stal/stal_statecznosc_en.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Przegub(std::uint8_t k) { return k >= 1 && k <= 99; }

bool WspolnyWezel(const TPret& a, const TPret& b) {
  return a.Wezel1 == b.Wezel1 || a.Wezel1 == b.Wezel2 || a.Wezel2 == b.Wezel1 || a.Wezel2 == b.Wezel2;
}

}  // namespace

bool WybierzMaterialStali(Wyniki& w, std::uint8_t material) {
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta) {
    Komunikat(w, "UWAGA", "Wymiaruje tylko beton");
    return false;
  }
  if (material == 0) material = 1;
  TMaterial m{};
  if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(material - 1, m) != StanPliku::Ok || m.Rodzaj != TRodzajMaterialu::Stal) {
    Komunikat(w, "UWAGA", "Tego materiału nie wymiaruje");
    return false;
  }
  const std::string norma = m.Norma.Tekst();
  w.Stal.NormaStaliEN = norma.empty() || norma.find("PN-EN") != std::string::npos;
  w.Stal.WybranyMaterial = material;
  return true;
}

void ZalozeniaStali(Wyniki& w, bool& anulowano) {
  TStanStali& s = w.Stal;
  anulowano = false;
  // An envelope mode that cannot run ends the assumptions before they open.
  if (w.LiczbaBazowych() == 1 && w.LiczbaDodanych() == 0) {
    UstawPoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania, 1);
    BajtNaglowka(w.NaglowekZadania, OgTrybObwiedniStali) = 0;
  }
  if (w.LiczbaBazowych() >= 2 && PoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania) == 0) {
    std::uint8_t tryb = 0;
    PozycjeObwiedniStali(w, tryb);
    BajtNaglowka(w.NaglowekZadania, OgTrybObwiedniStali) = tryb;
    if (SprawdzTrybObwiedniStali(w)) {
      anulowano = true;
      return;
    }
  }
  // A shell whose bars stand in one vertical plane may be a plane frame;
  // asked once in a run.
  if (w.TypModelu() == TypModeluZadania::Powloka && !s.PytanoORamePlaska) {
    s.PytanoORamePlaska = true;
    CzyRamaPlaska(w);
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  {
    TFormStaleSt f(w);
    PrzygotujDialog(w, f);
    wynik = f.ShowModal();
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  }
  if (wynik == ui::mrOk) {
    if (s.Menu.Plastycznosc) s.Menu.NosnosciSt = true;
    s.ZalozeniaPotwierdzone = true;
  } else {
    anulowano = true;
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
}

namespace {

// The records of a steel mode that goes on: the leaving of its view wrote
// the Polish records to .DST and dropped them, so they are read again (the
// damage test of the file included); default records stand for a file that
// is missing or was erased.
void PrzywrocDaneStali(Wyniki& w) {
  if (SaDaneStali(w.Stal, w.LiczbaPretow())) return;
  CzytajDaneStali(w);
  UstawDomyslneDaneStali(w);
}

}  // namespace

bool WymiarujStal(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (!platform::FileExists(platform::DataFile(platform::ProgramFolder(), "PROFILE.DAT"))) {
    Komunikat(w, "BŁĄD", "Brak bazy danych o profilach stalowych");
    s.PrzyciskWymiarDostepny = false;
    return false;
  }
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wymiarowanie stali");
  if (w.LiczbaWariantow() > 1) {
    w.Menu.AutomatEN = s.NormaStaliEN;
    w.Menu.SumujObw = !s.NormaStaliEN;
    w.Menu.WyborObw = w.Menu.WyborKombEN = false;
  }
  const bool nowy = !s.TrybStali;
  if (nowy) {
    bool anulowano = false;
    ZalozeniaStali(w, anulowano);
    if (anulowano) return false;
  } else {
    PrzywrocDaneStali(w);
  }
  w.Drewno.TrybDrewna = false;
  s.TrybStali = true;
  s.Menu.MiejscaMax = s.Menu.NosnosciSt;
  if (s.Okno.ZmienWariant) s.Okno.ZmienWariant();
  if (nowy && s.Okno.PrzygotujPokazWynikow) s.Okno.PrzygotujPokazWynikow();
  KlasyfikujPrzekroje(w);
  // The menu of the mode.
  s.Menu.NosnosciElementowe = w.TypModelu() <= TypModeluZadania::Krata3D;
  bool rozna = false;
  if (!s.DaneStaliPN.empty() && s.DaneStaliPN[0].RezerwaPlastyczna)
    for (const TDaneStaliPN& d : s.DaneStaliPN)
      if (!d.RezerwaPlastyczna) rozna = true;
  s.Menu.PlastycznoscWidoczna = rozna;
  s.ListaWymiarowania = PozycjeDokumentacji(w, "WST");
  w.Listy.ZapisaneWymiarowania = ZapisaneAnalizy(w.Sciezka("WST"));
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  return true;
}

void WymiarujElementStalowy(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wymiarowanie elementu");
  s.TrybWymiarowaniaElementu = true;
  s.ElementZwymiarowany = false;
  s.StatusWyboru = "Wymiarowanie elementu - wybierz miejsca";
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
}

void WezlyKoncoweElementu(Wyniki& w) {
  TStanStali& s = w.Stal;
  const auto& Z = s.ZbiorWyboru;
  if (Z.empty()) return;
  const TPret& a = w.ElementyPretowe[Z[0] - 1];
  if (Z.size() == 1) {
    s.WezelPoczatkowy = a.Wezel1;
    s.WezelKoncowy = a.Wezel2;
    return;
  }
  const TPret& b = w.ElementyPretowe[Z[1] - 1];
  s.WezelPoczatkowy = (a.Wezel1 == b.Wezel1 || a.Wezel1 == b.Wezel2) ? a.Wezel2 : a.Wezel1;
  const TPret& z = w.ElementyPretowe[Z.back() - 1];
  const TPret& y = w.ElementyPretowe[Z[Z.size() - 2] - 1];
  s.WezelKoncowy = (z.Wezel1 == y.Wezel1 || z.Wezel1 == y.Wezel2) ? z.Wezel2 : z.Wezel1;
}

namespace {

// The place of a member whose forces govern its design.
struct TMiejsceDecydujace {
  std::int32_t pret = 0;
  int miejsce = 0;
  double x = 0;
};

// The picked bars as one member: one section, trusses one bar, with hinges only the chain of bars joined to the
// first. False (after the message) when the bars cannot be one member.
bool WybierzPretyElementu(Wyniki& w) {
  TStanStali& s = w.Stal;
  PrzywrocDaneStali(w);
  auto& Z = s.ZbiorWyboru;
  const std::int32_t B = static_cast<std::int32_t>(w.ElementyPretowe.size());
  Z.erase(std::remove_if(Z.begin(), Z.end(), [&](std::int32_t p) { return p < 1 || p > B; }), Z.end());
  if (Z.empty()) return false;
  // One section and one straight member.
  if (!SprawdzTenSamPrzekroj(w, Z, [&w](std::int32_t p) { return PrzekrojPreta(w, p); })) return false;
  w.Wymiarowanie.DaneWyboczenia.Zalozony1 = w.Wymiarowanie.DaneWyboczenia.Zalozony2 = false;
  // The member's shape.
  const TypModeluZadania typ = w.TypModelu();
  if (typ <= TypModeluZadania::Krata3D || (Z.size() == 1 && w.ElementyPretowe[Z[0] - 1].RodzajPreta == 3)) {
    Z.resize(1);
  } else if (Z.size() >= 2) {
    bool przeguby = false;
    for (const TPret& p : w.ElementyPretowe)
      if (Przegub(p.Koniec1) || Przegub(p.Koniec2)) przeguby = true;
    if (przeguby) {
      std::size_t n = 1;
      while (n < Z.size() && WspolnyWezel(w.ElementyPretowe[Z[n - 1] - 1], w.ElementyPretowe[Z[n] - 1])) ++n;
      Z.resize(n);
    }
  }
  WezlyKoncoweElementu(w);
  return true;
}

// The section of the member read and its strengths set; false (after the message) for a section not designed.
bool CzytajPrzekrojElementu(Wyniki& w) {
  TStanStali& s = w.Stal;
  const std::int32_t pierwszy = s.ZbiorWyboru[0];
  const TPret& bp = w.ElementyPretowe[pierwszy - 1];
  // A bar the classification could not design.
  if (pierwszy > static_cast<std::int32_t>(s.PretWymiarowany.size()) || !s.PretWymiarowany[pierwszy - 1]) {
    Komunikat(w, "UWAGA", "Tego przekroju nie wymiaruje");
    return false;
  }
  // The section of the member.
  s.BiezacyPrzekroj = (w.SaDrugiePrety && w.Menu.DrugiePrety) ? bp.Przekroj2 : PrzekrojPreta(w, pierwszy);
  if (!CzytajOpisPrzekrojuStali(w, 0)) return false;
  const bool zbiezny = bp.WektorKIZ > 0 && s.OpisPrzekrojuStali.Zbiezny;
  if (zbiezny) Komunikat(w, "UWAGA", "Dla takiego przekroju", "przyjmuje fiL=fix=fiy=1");
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  if (o.Wc1 == 0 && o.Wt1 == 0 && o.Wc2 == 0 && o.Wt2 == 0) {
    Komunikat(w, "UWAGA", "Elementu z tego przekroju nie wymiaruje");
    return false;
  }
  UstawWytrzymalosciPreta(w, s, pierwszy);
  // A tie has no buckling or lateral-torsional data; the pick is shown.
  s.JestCiegno = bp.RodzajPreta == 2;
  if (s.Okno.RysujWybranePrety) s.Okno.RysujWybranePrety();
  s.PrzekrojZmieniony = false;
  return true;
}

// The governing place: the largest display value, the first on a tie; the member's length summed on the way.
TMiejsceDecydujace MiejsceDecydujace(Wyniki& w) {
  TStanStali& s = w.Stal;
  const auto& Z = s.ZbiorWyboru;
  const std::int32_t pierwszy = Z[0];
  s.OdlegloscDecydujaca = 0;
  s.WartoscDecydujaca = 0;
  s.KluczDecydujacy = KluczPoczatku(pierwszy);
  TMiejsceDecydujace decydujace;
  decydujace.pret = pierwszy;
  bool pierwszyKlucz = true;
  auto rozwaz = [&](std::int32_t klucz, std::int32_t p, int miejsce, double x, double d) {
    const std::size_t indeks = static_cast<std::size_t>(klucz);
    const double v = indeks < s.WartosciWyswietlane.size() ? s.WartosciWyswietlane[indeks] : 0;
    if (pierwszyKlucz || v > s.WartoscDecydujaca) {
      s.WartoscDecydujaca = v;
      s.KluczDecydujacy = klucz;
      s.OdlegloscDecydujaca = d;
      decydujace = {p, miejsce, x};
      pierwszyKlucz = false;
    }
  };
  s.DlugoscElementu = 0;
  for (std::int32_t p : Z) {
    const std::int32_t j0 = PierwszyPunktPosredni(w, p), n = LiczbaPunktowPreta(w, p);
    const double l = DlugoscPreta(w, p);
    rozwaz(KluczPoczatku(p), p, 0, 0, 0);
    rozwaz(KluczKonca(p), p, 1, l, 0);
    for (std::int32_t k = 1; k <= n; ++k) rozwaz(j0 + k - 1, p, 2, k * l / (n + 1), 0);
    s.DlugoscElementu += l;
  }
  return decydujace;
}

// The design forces of the member: the variants of the governing place at every place, the extremes gathered over
// the member; the sets of the governing place keep the largest shear forces of the whole member beside them.
bool SilyElementu(Wyniki& w, const TMiejsceDecydujace& decydujace) {
  TStanStali& s = w.Stal;
  TStanWymiarowania& m = w.Wymiarowanie;
  const auto& Z = s.ZbiorWyboru;
  ZbierzWariantyMiejsca(w, decydujace.pret, decydujace.miejsce, decydujace.x);
  const bool tryb = s.TrybWymiarowaniaElementu;
  s.TrybWymiarowaniaElementu = true;
  ZerujEkstremaSil(w);
  TSilyElementu kopia;
  bool skopiowano = false;
  bool ok = true;
  ZapomnijSilyPreta(w);
  for (std::int32_t p : Z) {
    const TPret& b = w.ElementyPretowe[p - 1];
    const double l = DlugoscPreta(w, p);
    const std::int32_t j0 = PierwszyPunktPosredni(w, p), n = LiczbaPunktowPreta(w, p);
    auto miejsce = [&](std::int32_t klucz, int gdzie, double x) {
      ok = ok && SumujSilyMiejsca(w, b.ObrotPrzekroju, p, gdzie, x);
      if (klucz == s.KluczDecydujacy && !skopiowano) {
        kopia = m.SilyElementu;
        skopiowano = true;
      }
    };
    miejsce(KluczPoczatku(p), 0, 0);
    miejsce(KluczKonca(p), 1, l);
    for (std::int32_t k = 1; k <= n; ++k) miejsce(j0 + k - 1, 2, k * l / (n + 1));
  }
  s.TrybWymiarowaniaElementu = tryb;
  ZapomnijSilyPreta(w);
  if (!ok) return false;
  // The sets of the governing place, with the largest shear forces of the
  // whole member beside them.
  if (skopiowano) {
    for (auto [z, cala] : {std::pair{&kopia.Max, &m.SilyElementu.Max}, std::pair{&kopia.Min, &m.SilyElementu.Min}}) {
      z->V1Elementu = cala->V1;
      z->V2Elementu = cala->V2;
    }
    m.SilyElementu = kopia;
  }
  return true;
}

// Buckling and lateral-torsional lengths, β and Δ, and the stability factors they give.
bool DaneStatecznosci(Wyniki& w) {
  TStanStali& s = w.Stal;
  TStanWymiarowania& m = w.Wymiarowanie;
  const auto& Z = s.ZbiorWyboru;
  const std::int32_t pierwszy = Z[0];
  const TPret& bp = w.ElementyPretowe[pierwszy - 1];
  const TypModeluZadania typ = w.TypModelu();
  RekordStali r = Rekord(s, pierwszy);
  // Buckling lengths: the member's length unless the end conditions give others.
  m.DaneWyboczenia = TDaneWyboczenia{s.DlugoscElementu, 1, s.DlugoscElementu, 1, false, false};
  if (typ >= TypModeluZadania::BelkaProsta && m.SilyElementu.JestSciskanie() && bp.WektorKIZ <= 0 && !s.JestCiegno) {
    s.StopaPodatna = r && r.Stopa() != 0;
    if (s.Okno.WyznaczWyboczeniePreta && !s.Okno.WyznaczWyboczeniePreta(m.DaneWyboczenia, s.StopaPodatna))
      return false;
  }
  // The lateral-torsional buckling length not yet given: the member's.
  if (r && r.DlugoscZwichrzenia(w) == -1) {
    for (std::int32_t p : Z) {
      RekordStali q = Rekord(s, p);
      if (!q) continue;
      if (q.pn)
        q.pn->DlugoscZwichrzenia = s.DlugoscElementu;
      else
        q.en->DlugoscZwichrzenia.Ustaw(G4(w, s.DlugoscElementu));
    }
  }
  // β and Δ start from their defaults; a tapered bar or a tie takes its
  // stability values as given.
  s.WspolczynnikiBeta = {1, 1, 0, 0, 1, 1, 0, 0};
  s.WartosciZalozone = bp.WektorKIZ > 0 || s.JestCiegno;
  if (bp.WektorKIZ > 0) {
    s.WspolczynnikZwichrzenia = 1;
    s.WspolczynnikWyboczeniowy = {1, 1, 1};
  } else {
    KlasyRaportu(w, false);
    if (typ >= TypModeluZadania::BelkaProsta) PoliczZwichrzenie(w, s.DlugoscElementu);
    PoliczWyboczenie(w, bp.ObrotPrzekroju == 1 || bp.ObrotPrzekroju == 3);
  }
  return true;
}

}  // namespace

bool PrzygotujElement(Wyniki& w) {
  if (!WybierzPretyElementu(w) || !CzytajPrzekrojElementu(w)) return false;
  const TMiejsceDecydujace decydujace = MiejsceDecydujace(w);
  if (!SilyElementu(w, decydujace)) return false;
  // A member without forces has nothing to design.
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  if (f.Max.Zerowe() && f.Min.Zerowe()) {
    Komunikat(w, "INFORMACJA", "Element bez obciążeń");
    return false;
  }
  return DaneStatecznosci(w);
}

void SprawdzElement(Wyniki& w, const std::string& opis, double& wytezeniePrzekroju, double& wytezenieElementu) {
  TStanStali& s = w.Stal;
  w.BuforListy.Linie.clear();
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  const TPret& bp = w.ElementyPretowe[pierwszy - 1];
  UstawWytrzymalosciPreta(w, s, pierwszy);
  s.OslabienieOtworami = r ? OslabienieRekordu(w, r, pierwszy) : 0;
  s.RozstawZeberPsi = r && !r.BezZeber() ? r.RozstawZeber(w) * 1000 : 0;
  NaglowekRaportu(w, opis);
  if (bp.WektorKIZ > 0 && s.OpisPrzekrojuStali.Zbiezny) {
    TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
    o.h = o.WysokoscBazowa + o.PrzyrostWysokosci * s.OdlegloscDecydujaca;
    CharakterystykiProfilu(o);
    const TRaportKlas brak{};
    (void)((s.KsztaltPrzekroju == 19 || s.KsztaltPrzekroju == 20) ? KlasaDwuteownika(w, s, brak) : KlasaSkrzynki(w, s, brak));  // the classes it sets are what counts
  } else {
    KlasyRaportu(w, false);
  }
  const bool plastyczna = r && r.Rezerwa() != 0 && s.Klasy.KlasaZginania < 3;
  (void)NosnosciPrzekroju(w, plastyczna, true);  // the member check reads what was reached
  wytezeniePrzekroju = PoliczWytezeniePrzekroju(w);
  if (!s.JestCiegno && bp.WektorKIZ <= 0) PoliczWyboczenie(w, bp.ObrotPrzekroju == 1 || bp.ObrotPrzekroju == 3);
  // The European code's interaction weights the moments by their diagrams along the member.
  if (s.NormaStaliEN) PoliczWspolczynnikiCmEN(w);
  auto jednej = [&](const TZestawSil& f, bool maks) {
    const double MR1 = s.Nosnosci.MRsDod * WspRedukcjiMR1(s, f.V2);
    const double MR2 = s.Nosnosci.MRwDod * WspRedukcjiMR2(s, f.V1);
    return PoliczWytezenieElementu(w, maks, MR1, MR2);
  };
  const TStanWymiarowania& m = w.Wymiarowanie;
  const double uMax = jednej(m.SilyElementu.Max, true);
  const double uMin = m.RozneZestawy ? jednej(m.SilyElementu.Min, false) : 0;
  s.MaxDecyduje = !(uMin > uMax);
  wytezenieElementu = s.MaxDecyduje ? uMax : uMin;
  s.WytezeniePrzekroju = wytezeniePrzekroju;
  s.WytezenieElementu = wytezenieElementu;
  s.SilaSciskajaca = std::max(m.SilyElementu.Max.Nc, m.SilyElementu.Min.Nc);
  s.SilaRozciagajaca = std::max(m.SilyElementu.Max.Nt, m.SilyElementu.Min.Nt);
  RaportElementuSt(w);
}

void WymiarujWybranyElement(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (!PrzygotujElement(w)) return;
  {
    TFormWymiarSt f(w);
    f.SetLeft(MiejsceDialogow(w).X);
    f.SetTop(MiejsceDialogow(w).Y);
    s.DialogElementuOtwarty = true;
    f.ShowModal();
    s.DialogElementuOtwarty = false;
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  }
  if (s.PrzekrojZmieniony) {
    KlasyfikujPrzekroje(w);
    double naj = 0;
    for (double v : s.WartosciWyswietlane) naj = std::max(naj, v);
    s.PrzedzialWytezenia[0] = naj;
  }
  w.BuforListy.Linie.clear();
  s.ElementZwymiarowany = true;
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

}  // namespace qd6::wyniki
