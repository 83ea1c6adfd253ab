// "Słupy w płycie": the RC design of a column under a plate. The user picks
// the column's node (a click on it or a window about it); the column's
// place, a .ZBB record of kind 3 found by its node, is built from the
// plate's first design set or reloaded, takes its section and fixity from
// the support type and its loads from the support reactions, and is
// designed at once (a stored place whose last design succeeded) or in its
// data dialog "Słup w płycie".
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/klasy_betonu.h"
#include "common/liczby_delphi.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/listy/odczyty.h"
#include "results/listy/otwieracze.h"
#include "results/okno/zelbet/dialogi_slupa_plyty.h"
#include "results/okno/zelbet/dane_slupa_plyty.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/projekt_miejsca.h"
#include "results/slup_plyty.h"
#include "results/sztywnosci_podpor.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr TRodzajPodpory kSlupPodPlyta = TRodzajPodpory::Slup;  // the support kind of a column under the plate

// The read-out plaques of a designed column: the old ones removed, one at
// height 0 (the plate) and, when the bars of the last section differ from
// those of the first, one at the column's full height.
void PlakietkiSlupa(Wyniki& w) {
  UsunOdczytyRodzaju(w, kOdczytMiejscaZelbetowego);
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  auto dodaj = [&w](double wysokosc) {
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytMiejscaZelbetowego;
    m.SzerokoscEtykiety = m.WysokoscEtykiety = static_cast<std::int32_t>(kOdczytMiejscaZelbetowego);
    m.Polozenie = wysokosc;
    w.Rysunek.MiejscaOdczytu.push_back(m);
  };
  dodaj(0);
  if (st.Przekroje.empty()) return;
  const TPrzekrojMiejsca &a = st.Przekroje.front(), &b = st.Przekroje.back();
  if (a.nDol != b.nDol || a.nGora != b.nGora) dodaj(st.Rekord.Dlugosc);
}

// The design defaults a new place copies from the plate's first design
// set; without the set file the place keeps those of the data dialog's
// first showing (C-class from the column's modulus, B500B φ16, stirrups
// φ6, covers 30 mm).
void DaneNowegoMiejsca(const TZbrojenieObszaru* z, TZbrojenieBelki& r) {
  r.RodzajKruszywa = 1;
  r.StalDolna = r.StalGorna = 9;
  r.SrednicaDolna = r.SrednicaGorna = 16;
  r.OtulinaDolna = r.OtulinaGorna = 30;
  r.CnomDol = r.CnomGora = 30;
  r.OdchylkaCdev = 10;
  r.Kruszywo = 16;
  r.Gestosc = 2.5;
  r.Poisson = 0.2;
  r.WiekBetonu = 28;
  r.ZalacznikKrajowy = 1;
  if (z) {
    static const std::uint8_t kruszywa[5] = {4, 8, 16, 32, 63};
    auto fi = [](double d) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(Round(d), 12, 32)); };
    auto mm = [](double d) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(Round(d), 0, 255)); };
    r.RodzajKruszywa = z->RodzajKruszywa;
    r.AlfaCc = z->AlfaCC < 0.99f ? 1 : 0;
    r.AlfaCt = z->AlfaCT < 0.99f ? 1 : 0;
    r.KlasaCementu = z->KlasaCementu;
    r.WiekBetonu = static_cast<std::uint8_t>(z->WiekBetonu & 0xFF);
    r.ZalacznikKrajowy = static_cast<std::uint8_t>(1 - std::min<int>(z->BezZalacznikaPL, 1));
    // The set codes 1 persistent, 0 accidental; the place 0 and 1.
    r.Sytuacja = z->Sytuacja == 1 ? 0 : (z->Sytuacja == 0 ? 1 : 2);
    r.StalDolna = z->Stal[0];
    r.StalGorna = z->Stal[2];
    r.SrednicaDolna = fi(z->Srednica[0]);
    r.SrednicaGorna = fi(z->Srednica[2]);
    r.OtulinaDolna = mm(z->Otulina[0]);
    r.OtulinaGorna = mm(z->Otulina[2]);
    r.CnomDol = mm(z->OtulinaMin[0]);
    r.CnomGora = mm(z->OtulinaMin[2]);
    r.OdchylkaCdev = z->OdchylkaCdev;
    r.KlasaOgniowa = z->Pozar;
    r.EkspozycjaGora = z->EkspozycjaGora;
    r.EkspozycjaDol = z->EkspozycjaDol;
    r.Kruszywo = kruszywa[std::min<int>(z->Kruszywo, 4)];
    r.Poisson = z->Poisson;
  }
  r.StalStrzemion = 8;
  r.SrednicaStrzemion = 6;
  r.RzedyDolne = r.RzedyGorne = 1;
  r.DlugosciDolne = r.DlugosciGorne = r.DoPodpory = r.StrefyStrzemion = 2;
  r.FykDol = FykStaliEN(r.StalDolna);
  r.FykGora = FykStaliEN(r.StalGorna);
  r.FykStrzemion = FykStaliEN(r.StalStrzemion);
  r.Es = 200;
}

}  // namespace

void MiejscaZelbetuOkna::TrybWymiarowaniaSlupow() {
  if (Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) Okno.Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  w_.ZelbetPlyt.TrybZelbetu = false;
  WybierzSlup();
}

void MiejscaZelbetuOkna::WybierzSlup() {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Przekroje.clear();
  // The column is picked on the whole drawing.
  if (w.Rysunek.Powiekszenie > 1) Okno.MenuWidoku->PowiekszenieJedenDoJeden();
  Okno.PanelLegenda.SetVisible(false);
  // The nodes that carry a column under the plate and are shown.
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy) ||
      !CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory))
    return;
  MaskaSlupow.assign(w.IndeksyWezlow.size(), 0);
  w.WezlyPodpor.assign(w.WspolrzedneWezlow.size(), 0);
  for (const TPodpora& p : podpory) {
    if (p.Typ < 1 || p.Typ > typy.size() || typy[p.Typ - 1u].Rodzaj != kSlupPodPlyta) continue;
    if (p.Wezel < 1 || static_cast<std::size_t>(p.Wezel) >= w.IndeksyWezlow.size()) continue;
    const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)];
    if (poz >= 1 && static_cast<std::size_t>(poz) <= w.WidoczneWezly.size() && w.WidoczneWezly[poz - 1u] != 0)
      MaskaSlupow[static_cast<std::size_t>(p.Wezel)] = 1;
    if (poz >= 1 && static_cast<std::size_t>(poz) <= w.WezlyPodpor.size()) w.WezlyPodpor[poz - 1u] = 1;
  }
  Okno.OknoWybor.SetChecked(true);
  w.WyborPodpor = 1;
  w.Rysunek.WyborWToku = true;
  w.Rysunek.KomunikatRysunku = "Wybierz słup (podporę)";
  Okno.PanelSklad.SetVisible(false);
  Okno.UstawDostepPrzyciskow(false);
  Okno.PaintBoxSzkicPaint();
}

std::int32_t MiejscaZelbetuOkna::WezelMaskiWOknie(const std::vector<std::uint8_t>& maska, ui::TPoint a, int x, int y) const {
  const Wyniki& w = w_;
  // The window from the press to the release, a click's tolerance wider.
  const int luz = std::max(3, TolerancjaKlikniecia());
  const int x1 = std::min(a.X, x) - luz, x2 = std::max(a.X, x) + luz;
  const int y1 = std::min(a.Y, y) - luz, y2 = std::max(a.Y, y) + luz;
  const auto& P = w.Rysunek.PunktyEkranu;
  for (std::size_t n = 1; n < maska.size() && n < w.IndeksyWezlow.size(); ++n) {
    if (maska[n] == 0) continue;
    const std::int32_t poz = w.IndeksyWezlow[n];
    if (poz < 1 || static_cast<std::size_t>(poz) > P.size()) continue;
    const ui::TPoint p = P[poz - 1u];
    if (p.X >= x1 && p.X <= x2 && p.Y >= y1 && p.Y <= y2) return static_cast<std::int32_t>(n);
  }
  return 0;
}

bool MiejscaZelbetuOkna::MyszSlupa(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WyborPodpor != 1 || !w.Rysunek.WyborWToku) return false;
  if (b != ui::mbLeft) return true;
  if (wDol) {
    PoczatekWyboruSlupa = {x, y};
    return true;
  }
  const std::int32_t wezel = WezelMaskiWOknie(MaskaSlupow, PoczatekWyboruSlupa, x, y);
  if (wezel == 0) return true;
  w.Rysunek.WyborWToku = false;
  ZbudujMiejsceSlupa(wezel);
  return true;
}

void MiejscaZelbetuOkna::ZbudujMiejsceSlupa(std::int32_t k) {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  // The column's support and its type.
  std::vector<TPodpora> podpory;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory) ||
      !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy))
    return;
  const auto s = std::find_if(podpory.begin(), podpory.end(), [k](const TPodpora& p) { return p.Wezel == k; });
  if (s == podpory.end() || s->Typ < 1 || s->Typ > typy.size()) return;
  const TTypPodpory& t = typy[s->Typ - 1u];
  st.TypSlupa = t;
  TZbrojenieBelki r{};
  r.Opis.Ustaw(t.Nazwa.Tekst());
  r.NumerOpisu = s->Typ;
  r.PodporaSlupa = static_cast<std::int32_t>(s - podpory.begin()) + 1;
  // The plate's thickness at the column: the first plane element on it.
  double grubosc = 0;
  {
    const std::int32_t poz =
        k >= 1 && static_cast<std::size_t>(k) < w.IndeksyWezlow.size() ? w.IndeksyWezlow[static_cast<std::size_t>(k)] : 0;
    std::vector<TGrubosc> gru;
    const PlikZadania pgru = w.Plik("GRU", sizeof(TGrubosc));
    for (const TElementPlaski& e : w.ElementyPlaskie)
      if (poz > 0 && std::find(std::begin(e.Wezly), std::end(e.Wezly), poz) != std::end(e.Wezly)) {
        if (pgru.Istnieje() && CzytajPlik(w, pgru, gru) && e.Grubosc >= 1 && e.Grubosc <= gru.size())
          grubosc = gru[e.Grubosc - 1u].h;
        break;
      }
  }
  // The stored place of this node, else a new one after the others.
  std::vector<TZbrojenieBelki> zbb;
  const PlikZadania pzbb = w.Plik("ZBB", sizeof(TZbrojenieBelki));
  if (pzbb.Istnieje() && !CzytajPlik(w, pzbb, zbb)) return;
  const auto stare = std::find_if(zbb.begin(), zbb.end(), [k](const TZbrojenieBelki& z) { return z.WezelSlupa == k; });
  const bool nowe = stare == zbb.end();
  const std::int32_t numer = static_cast<std::int32_t>((nowe ? zbb.end() : stare) - zbb.begin()) + 1;
  if (nowe) {
    TZbrojenieObszaru z{};
    const bool zestaw = PlikZestawow(w).Istnieje() && CzytajZestaw(w, 1, z);
    DaneNowegoMiejsca(zestaw ? &z : nullptr, r);
    r.WariantNosnosci = w.BiezacyWariant;
    if (r.WariantNosnosci > 0) {
      double m = w.MnoznikObciazeniaMiejsca;
      if (m <= 0) m = w.NaglowekZadania.Wypelnienie192[2] / 100.0;
      if (m <= 0) {
        const int v = r.WariantNosnosci;
        const std::int32_t kod = v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1u] : 0;
        m = std::abs(kod) <= 1 ? 1.35 : 1.5;
      }
      r.Mnoznik = m;
      w.MnoznikObciazeniaMiejsca = m;
    }
    r.WezelSlupa = k;
    r.Ecm = t.DolnyModul;
    const std::uint8_t klasa = KlasaBetonuSlupa(t.DolnyModul, r.RodzajKruszywa);
    if (klasa == 0) {
      Komunikat(w, "UWAGA", "Słupy wymiaruje tylko dla betonów wg PN-EN");
      Okno.UstawDostepPrzyciskow(true);
      Okno.PaintBoxSzkicPaint();
      return;
    }
    r.KlasaBetonu = klasa;
    r.Fck = BetonEN(klasa)->Fck;
    r.Rodzaj = TRodzajMiejscaZbrojenia::Slup;
  } else {
    r = *stare;
    // A load chosen for a new place only leaves a stored place its own.
    if (!w.ObciazenieNowegoMiejsca) {
      r.WariantNosnosci = w.BiezacyWariant;
      r.Mnoznik = w.BiezacyWariant > 0 ? w.MnoznikObciazeniaMiejsca : 0.0;
    }
  }
  r.GruboscPlyty = grubosc;
  // The column's section and height come from its support type: a side or
  // a height that is not a number above 0 designs nothing.
  const char* bledne = nullptr;
  auto dodatnia = [](double x) { return std::isfinite(x) && x > 0; };
  if (!dodatnia(t.DolnyWymiarX) || (t.DolnyOkragly == 0 && !dodatnia(t.DolnyWymiarY)))
    bledne = "Wymiary przekroju słupa";
  else if (!dodatnia(t.DolnaWysokosc))
    bledne = "Wysokość słupa";
  if (bledne) {
    Komunikat(w, "UWAGA", "Niepoprawne dane", bledne);
    Okno.UstawDostepPrzyciskow(true);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  GeometriaSlupa(r, t);
  // The share of the plate's moment the column below takes from the one
  // above: their bending stiffnesses about each axis. The moment about x
  // (the reactions' MX) bends both across their y sizes (I = bx·by³/12),
  // the one about y across their x sizes.
  r.UdzialMomentuX = r.UdzialMomentuY = 1;
  if (t.GornaWysokosc > 0) {
    const std::array<double, 4> T = SztywnoscZebra(t);
    if (T[0] + T[2] > 0) r.UdzialMomentuX = static_cast<float>(T[0] / (T[0] + T[2]));
    if (T[3] + T[1] > 0) r.UdzialMomentuY = static_cast<float>(T[3] / (T[3] + T[1]));
  }
  SilySlupa sily{};
  if (!ObciazeniaSlupa(w, r, sily)) return;
  WytrzymalosciMiejsca(r);
  r.Ecm = t.DolnyModul;
  if (!SmuklosDopuszczalna(Smuklosc(r))) {
    Komunikat(w, "UWAGA", "Za duża smukłość słupa");
    Okno.UstawDostepPrzyciskow(true);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  Okno.SpeedButtonZakoncz.SetVisible(false);
  st.Rekord = r;
  st.SilySlupa = sily;
  st.Miejsce = numer;
  bool wymiarowany = false;
  if (!nowe && r.NieudanyWymiar == 0) {
    const std::uint8_t kod = WymiarujSlup(st.Rekord, st.SilySlupa, st.Przekroje);
    if (kod == 0) {
      wymiarowany = true;
      PlakietkiSlupa(w);
    } else {
      KomunikatWymiarowania(w, kod);
      st.Rekord.NieudanyWymiar = 1;
    }
  }
  if (!wymiarowany) wymiarowany = DaneSlupa(nowe);
  Okno.OdswiezWariant();
  if (w.WyborPodpor == 1 && w.Rysunek.WyborWToku) {
    // "Wybór": another column is picked.
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (!wymiarowany) {
    st.Miejsce = 0;
    st.Przekroje.clear();
    w.WyborPodpor = 0;
    Okno.UstawDostepPrzyciskow(true);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  // The designed column in its sketch, "Zakończ" ends the column results.
  w.WyborPodpor = 0;
  st.Szkic.TrybSzkicuElementu = true;
  st.Szkic.DrugiKierunekSlupa = false;
  Okno.SpeedButtonZakoncz.SetVisible(true);
  PokazDrugiKierunek();
  w.Rysunek.KomunikatRysunku = " ";
  Okno.PaintBoxSzkicPaint();
}

void MiejscaZelbetuOkna::PodlaczSlup(TFormDaneZelbS_EN& d) {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  d.Sily = st.SilySlupa;
  // OK designs the column on the record and the loads the dialog shows.
  d.Projektuj = [&w, &st, &d]() -> std::uint8_t {
    st.SilySlupa = d.Sily;
    const std::uint8_t kod = WymiarujSlup(st.Rekord, st.SilySlupa, st.Przekroje);
    if (kod != 0)
      KomunikatWymiarowania(w, kod);
    else
      PlakietkiSlupa(w);
    return kod;
  };
  d.Przekroj = [&w, &st] {
    TFormPrzekroj f(w, st.Rekord);
    f.SetLeft(w.Sufler.PolozenieDialogu.X);
    f.SetTop(w.Sufler.PolozenieDialogu.Y);
    return f.ShowModal() == ui::mrOk;
  };
  d.ListaObciazen = [&w, &d] {
    TFormSilyNaSlup f(w, d.Sily);
    (void)f.ShowModal();  // the dialog acts through its own buttons
  };
}

bool MiejscaZelbetuOkna::DaneSlupa(bool nowe) {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  TFormDaneZelbS_EN d(w, st.Rekord, st.Miejsce, nowe);
  d.ZmienWariant = [this] { Okno.OdswiezWariant(); };
  PodlaczSlup(d);
  d.SetLeft(w.Sufler.PolozenieDialogu.X);
  d.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = d.ShowModal();
  w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  if (d.WyborInnego) {
    WybierzSlup();
    return false;
  }
  return wynik == ui::mrOk;
}

}  // namespace qd6::wyniki
