// The fragments of the results window chosen by a property of the
// elements: their material, their bar section or their thickness group,
// through the check-list dialog.
#include <algorithm>

#include "common/opis_grubosci.h"
#include "common/rekordy_modelu.h"
#include "common/zadanie.h"
#include "common/zakres_punktow.h"
#include "results/dialogi/frag_mat.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/fragmenty.h"
#include "results/odswiezanie.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/przekroj_zespolony.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kPanelSkali = 5, kPanelFragmentu = 6;

// The first `n` characters of a UTF-8 text.
std::string Utnij(const std::string& t, std::size_t n) {
  std::size_t znaki = 0, i = 0;
  for (; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (znaki == n) break;
    ++znaki;
  }
  return t.substr(0, i);
}

template <class T>
std::vector<T> Rekordy(const Wyniki& w, const char* rozszerzenie) {
  std::vector<T> r;
  const PlikZadania p = w.Plik(rozszerzenie, sizeof(T));
  if (p.Istnieje()) static_cast<void>(CzytajPlik(w, p, r));  // its message is shown
  return r;
}

std::vector<std::string> Ponumerowane(const std::vector<std::string>& teksty) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < teksty.size(); ++i) r.push_back(std::to_string(i + 1) + "." + teksty[i]);
  return r;
}

// A section's text: its name, with the material of the first bar that has
// it when the model has more than one material.
std::string TekstPrzekroju(const Wyniki& w, const std::vector<TMaterial>& mat, const std::vector<TPrzekroj>& prz,
                           std::size_t k) {
  const std::string nazwa = prz[k].Nazwa.Tekst();
  if (mat.size() <= 1) return nazwa;
  const auto n = static_cast<std::uint8_t>(k + 1);
  for (const TPret& p : w.ElementyPretowe) {
    const std::uint8_t m = p.Przekroj == n ? p.Material : p.Przekroj2 == n ? p.Material2 : 0;
    if (p.Przekroj != n && p.Przekroj2 != n) continue;
    if (m >= 1 && m <= mat.size()) return Utnij(nazwa + " (" + Utnij(mat[m - 1u].Nazwa.Tekst(), 20) + ")", 40);
    break;
  }
  return nazwa;
}

// A thickness record's text, four decimals each value.
std::string Grubosc(const Wyniki& w, const TGrubosc& g) {
  return OpisGrubosci(w.NaglowekZadania.RodzajPlyty, g,
                      [&w](double v) { return FormatujWartosc(w.Liczby, 2, 4, 4, v); });
}

// The section box of the main window, in pixels a side.
constexpr int kBokPrzekroju = 98;

// The next (wGore) or previous of the numbers 1 to liczba, round at both
// ends.
std::int32_t KrokWokol(std::int32_t n, std::int32_t liczba, bool wGore) {
  n += wGore ? 1 : -1;
  return n > liczba ? 1 : n < 1 ? liczba : n;
}

}  // namespace

std::vector<std::int32_t> FragmentyOkna::FragmentWgListy(RodzajFragmentu rodzaj, const char* tytul,
                                                         const std::vector<std::string>& pozycje,
                                                         std::vector<std::uint8_t>& wybrane,
                                                         const std::vector<std::uint8_t>& domyslne, bool& zostaw) {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(rodzaj);
  std::vector<std::int32_t> zaznaczone;
  {
    const char* haslo = rodzaj == RodzajFragmentu::Materialy   ? "Fragment/Materiały"
                        : rodzaj == RodzajFragmentu::Przekroje ? "Fragment/Przekroje"
                                                               : "Fragment/Grubości";
    TFormFragMat d(w, ZostawFrag.Checked(), haslo);
    if (tytul) d.SetCaption(tytul);
    if (rodzaj == RodzajFragmentu::Przekroje) d.CheckListBoxMater.SetHint("Lista przekrojów w modelu");
    d.SetLeft(MiejsceDialogow(w_).X);
    d.SetTop(MiejsceDialogow(w_).Y);
    const std::vector<std::uint8_t>& znaczniki = wybrane.size() == pozycje.size() ? wybrane : domyslne;
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
      d.CheckListBoxMater.Items().Add(pozycje[i]);
      d.CheckListBoxMater.SetChecked(static_cast<int>(i), i < znaczniki.size() && znaczniki[i]);
    }
    d.Podglad = [this] { Okno.PaintBoxSzkicPaint(); };
    d.CheckListBoxMaterClick();
    d.ZostawUsun = [this](bool z) { ZostawUsunClick(z); };
    d.OsZ = [this] { Okno.MenuWidoku->PionowaZ.Click(); };
    const int wynik = d.ShowModal();
    // A dialog closed by its frame leaves no preview behind either.
    w.Rysunek.ZaznaczoneNaLiscie.clear();
    if (wynik == ui::mrOk) {
      zaznaczone = d.Zaznaczone();
      zostaw = d.RadioButtonZostaw.Checked();
      wybrane.assign(pozycje.size(), 0);
      for (std::int32_t k : zaznaczone) wybrane[static_cast<std::size_t>(k - 1)] = 1;
      ZapamietajFragment(w);
      FragmentWgCechy(w, rodzaj, wybrane, zostaw);
    }
    MiejsceDialogow(w_) = ui::TPoint{d.Left(), d.Top()};
  }
  Okno.UstawDostepPrzyciskow(true);
  return zaznaczone;
}

void FragmentyOkna::FragMatClick() { (void)FragmentWgMaterialu(); }

void FragmentyOkna::FragPrzClick() {
  if (!w_.ElementyPlaskie.empty() && !TylkoBelki.Checked()) TylkoBelkiClick();
  FragmentWgPrzekroju();
}

void FragmentyOkna::FragGrubClick() {
  if (!w_.ElementyPretowe.empty() && !TylkoPlaskie.Checked()) TylkoPlaskieClick();
  FragmentWgGrubosci();
}

void FragmentyOkna::RysujNumerMaterialu(ui::Canvas& c) {
  if (std::count(WybraneMaterialy.begin(), WybraneMaterialy.end(), std::uint8_t{1}) != 1) return;
  const std::size_t n =
      static_cast<std::size_t>(std::find(WybraneMaterialy.begin(), WybraneMaterialy.end(), std::uint8_t{1}) -
                               WybraneMaterialy.begin());
  const Wyniki& w = w_;
  const std::vector<TMaterial> mat = Rekordy<TMaterial>(w, "MAT");
  if (n >= mat.size()) return;
  c.Pen.Color = Kolor(w, KolorTla);
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = Kolor(w, KolorTla);
  c.Font.Color = Kolor(w, KolorNiebieski);
  c.Font.Size = 8;
  // The second text row of the picture.
  const TStanRysunku& r = w.Rysunek;
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + c.TextHeight("I"),
            "Materiał nr: " + std::to_string(n + 1) + " (" + mat[n].Nazwa.Tekst() + ")");
}

std::vector<std::int32_t> FragmentyOkna::FragmentWgMaterialu(bool wymiarujPonownie) {
  Wyniki& w = w_;
  const std::vector<TMaterial> mat = Rekordy<TMaterial>(w, "MAT");
  std::vector<std::string> nazwy;
  for (const TMaterial& m : mat) nazwy.push_back(Utnij(m.Nazwa.Tekst(), 40));
  bool zostaw = true;
  const std::vector<std::int32_t> z = FragmentWgListy(RodzajFragmentu::Materialy, nullptr, Ponumerowane(nazwy),
                                                      WybraneMaterialy, std::vector<std::uint8_t>(mat.size(), 1), zostaw);
  if (!z.empty()) {
    MaterialWymiarowania = z.size() == 1 ? z.front() : 0;
    Okno.SpeedButtonZoom.SetCaption("Powiększ");
    if (Okno.StatusBar1.Panels.size() > kPanelSkali) Okno.StatusBar1.Panels[kPanelSkali].Text = "1 : 1";
    OznaczFragment(z.size() == 1 && zostaw ? nazwy[static_cast<std::size_t>(z.front() - 1)].c_str() : "Wg materiału");
  }
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  Odswiez();
  // A steel or timber design goes on over the material chosen.
  if (wymiarujPonownie) (void)WymiarujFragmentPonownie();  // a design not started leaves the layers off
  return z;
}

void FragmentyOkna::FragmentWgPrzekroju() {
  Wyniki& w = w_;
  // The steel or timber layer is off while the sections are chosen and
  // comes back over the fragment.
  const bool stal = w.Warstwa.KlasyStali, drewno = w.Warstwa.Drewno;
  if (stal || drewno) {
    w.Warstwa.KlasyStali = w.Warstwa.Drewno = false;
    Okno.PaintBoxSzkicPaint();
  }
  auto przywroc = [&w, stal, drewno] {
    w.Warstwa.KlasyStali = stal;
    w.Warstwa.Drewno = drewno;
  };
  Okno.PanelWymiar.SetVisible(false);
  const std::vector<TMaterial> mat = Rekordy<TMaterial>(w, "MAT");
  const std::vector<TPrzekroj> prz = Rekordy<TPrzekroj>(w, "PRZ");
  std::vector<std::string> teksty;
  for (std::size_t k = 0; k < prz.size(); ++k) teksty.push_back(TekstPrzekroju(w, mat, prz, k));
  bool zostaw = true;
  const std::vector<std::int32_t> z =
      FragmentWgListy(RodzajFragmentu::Przekroje, "Wybór wg przekrojów", Ponumerowane(teksty), WybranePrzekroje,
                      std::vector<std::uint8_t>(prz.size(), 0), zostaw);
  if (z.empty()) {
    przywroc();
    Odswiez();
    return;
  }
  const bool jeden = z.size() == 1;
  przywroc();
  if (jeden) WszystkiePretyWarstw();
  if (zostaw) {
    PrzekrojFragmentu = z.back();
    Okno.UpDownPrz.SetVisible(jeden);
    const auto k = static_cast<std::size_t>(z.back() - 1);
    Okno.SpeedButtonFragment.SetCaption(jeden ? std::to_string(k + 1) + "." + prz[k].Nazwa.Tekst() : "Fragment");
  }
  OznaczFragment(jeden && zostaw ? teksty[static_cast<std::size_t>(z.front() - 1)].c_str() : "Wg przekrojów");
  if (jeden && zostaw) PokazPrzekrojFragmentu();
  Okno.SpeedButtonZoom.SetCaption("Powiększ");
  if (Okno.StatusBar1.Panels.size() > kPanelSkali) Okno.StatusBar1.Panels[kPanelSkali].Text = "1 : 1";
  Odswiez();
}

// The single section PrzekrojFragmentu named on the button, over the
// picture ("Przekrój nr: ") and in the fragment panel; its outline, when its
// description file exists, in the section box at the right edge of the
// picture (left of the component panel while that one shows).
void FragmentyOkna::PokazPrzekrojFragmentu() {
  Wyniki& w = w_;
  const std::int32_t n = PrzekrojFragmentu;
  const std::vector<TPrzekroj> prz = Rekordy<TPrzekroj>(w, "PRZ");
  if (n < 1 || static_cast<std::size_t>(n) > prz.size()) return;
  const std::string nazwa = prz[static_cast<std::size_t>(n - 1)].Nazwa.Tekst();
  const std::string opis = NazwaPlikuNumerowana("", n);
  const bool jestOpis = w.Plik(opis.substr(opis.find('.') + 1), sizeof(TRekordPrzekrojuPlik)).Istnieje();
  // With more materials, that of the first bar whose first section it is.
  std::string T = nazwa;
  const std::vector<TMaterial> mat = Rekordy<TMaterial>(w, "MAT");
  if (mat.size() > 1)
    for (const TPret& p : w.ElementyPretowe)
      if (p.Przekroj == n) {
        if (p.Material >= 1 && p.Material <= mat.size()) T = nazwa + " (" + mat[p.Material - 1u].Nazwa.Tekst() + ")";
        break;
      }
  Okno.SpeedButtonFragment.SetCaption(std::to_string(n) + "." + nazwa);
  w.Rysunek.KomunikatRysunku = "Przekrój nr: " + std::to_string(n) + "." + T;
  w.WarstwyPretow.BiezacyPrzekroj = static_cast<std::uint8_t>(n);
  TRekordPrzekrojuPlik rekord{};
  if (jestOpis && SprawdzPrzekrojPreta(w, rekord)) {
    std::vector<std::array<double, 2>> punkty;
    for (const TPunktZarysu& p : w.WarstwyPretow.ZarysPrzekroju) punkty.push_back({p.u, p.v});
    Okno.PaintBoxPrz.SetBounds(0, 0, kBokPrzekroju, kBokPrzekroju);
    PunktyObrysu = ObliczZakresPunktow(punkty, Okno.PaintBoxPrz.Width());
    const int sklad = Okno.PanelSklad.Visible() ? Okno.PanelSklad.Width() : 0;
    Okno.PanelPrz.SetBounds(std::max(0, Okno.PanelSzkic.Width() - kBokPrzekroju - sklad), 0, kBokPrzekroju,
                            kBokPrzekroju);
    Okno.PanelPrz.SetVisible(true);
  }
  Okno.PaintBoxSzkicPaint();
  OznaczFragment(nazwa.c_str());
}

void FragmentyOkna::FragmentWgGrubosci() {
  Wyniki& w = w_;
  const std::vector<TGrubosc> gru = Rekordy<TGrubosc>(w, "GRU");
  std::vector<std::string> teksty;
  for (const TGrubosc& g : gru) teksty.push_back(Grubosc(w, g) + " m");
  std::vector<std::uint8_t> pierwsza(gru.size(), 0);
  if (!pierwsza.empty()) pierwsza[0] = 1;
  bool zostaw = true;
  const std::vector<std::string> pozycje = Ponumerowane(teksty);
  const std::vector<std::int32_t> z =
      FragmentWgListy(RodzajFragmentu::Grubosci, "Wybór wg grubości", pozycje, WybraneGrubosci, pierwsza, zostaw);
  if (z.empty()) {
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::CalyModel);
    PoWyborze = nullptr;
    return;
  }
  const bool jeden = z.size() == 1;
  const auto k = static_cast<std::size_t>(z.back() - 1);
  if (zostaw) {
    GruboscFragmentu = z.back();
    Okno.UpDownPrz.SetVisible(jeden);
    Okno.SpeedButtonFragment.SetCaption(jeden ? pozycje[k] : "Fragment");
  }
  const std::string panel = zostaw && jeden ? "gr=" + Grubosc(w, gru[k]) + " m"
                                            : std::string("Wg grubości");
  OznaczFragment(panel.c_str());
  // The surface stresses are computed again over the elements shown.
  if (w.Warstwa.NaprezeniaPowierzchni && Okno.Powierzchnie) Okno.Powierzchnie->Przelicz(false);
  Okno.SpeedButtonZoom.SetCaption("Powiększ");
  if (Okno.StatusBar1.Panels.size() > kPanelSkali) Okno.StatusBar1.Panels[kPanelSkali].Text = "1 : 1";
  Odswiez();
  if (auto dalej = std::move(PoWyborze)) {
    // The pick defines a new steel-shell place.
    PoWyborze = nullptr;
    dalej();
  } else if (w.Stal.TrybStalPow) {
    Okno.Wymiarowanie->WymiarujStalPow();
  }
}

void FragmentyOkna::UpDownPrzClick(bool wGore) {
  Wyniki& w = w_;
  // Each stepper the shown fragment has takes the step, in this order: a
  // saved fragment read again may itself be of sections or thicknesses.
  if (ZapisanyFragment > 0 && LiczbaZapisanychFragmentow > 0) {
    // The saved fragments of .FRA one after another, round at both ends.
    ZapisanyFragment = KrokWokol(ZapisanyFragment, LiczbaZapisanychFragmentow, wGore);
    CzytajZapisanyFragment();
    if (w.Warstwa.NaprezeniaPowierzchni && Okno.Powierzchnie) Okno.Powierzchnie->Przelicz(false);
    Okno.PaintBoxSzkicPaint();
  }
  const auto rodzaj = static_cast<RodzajFragmentu>(w.Rysunek.StanFragmentu);
  const bool belka = rodzaj == RodzajFragmentu::PlytaBezBelek || rodzaj == RodzajFragmentu::BelkaPlyty;
  if (belka && BelkaFragmentu > 0 && !NazwyBelekPlyty.empty()) {
    // The plate and its beams one after another, round at both ends.
    const auto liczba = static_cast<std::int32_t>(NazwyBelekPlyty.size());
    BelkaFragmentu = KrokWokol(BelkaFragmentu, liczba, wGore);
    NastepnaBelkaFragmentu();
  }
  if (rodzaj == RodzajFragmentu::Grupy) {
    // The single group steps through the groups of .GRP, round at both ends.
    std::vector<TNazwaGrupy> g;
    const PlikZadania p = w.Plik("GRP", sizeof(TNazwaGrupy));
    if (p.Istnieje()) (void)p.CzytajWszystkie(g);  // a damaged file gives its whole records
    const auto liczba = static_cast<std::int32_t>(g.size());
    if (liczba > 0) {
      GrupaFragmentu = KrokWokol(GrupaFragmentu, liczba, wGore);
      FragmentJednejGrupy();
    }
  }
  const bool przekroje = rodzaj == RodzajFragmentu::Przekroje;
  if (przekroje || rodzaj == RodzajFragmentu::Grubosci) {
    std::int32_t& numer = przekroje ? PrzekrojFragmentu : GruboscFragmentu;
    std::vector<std::uint8_t>& wybrane = przekroje ? WybranePrzekroje : WybraneGrubosci;
    const std::vector<TPrzekroj> prz = przekroje ? Rekordy<TPrzekroj>(w, "PRZ") : std::vector<TPrzekroj>{};
    const std::vector<TGrubosc> gru = przekroje ? std::vector<TGrubosc>{} : Rekordy<TGrubosc>(w, "GRU");
    const auto liczba = static_cast<std::int32_t>(przekroje ? prz.size() : gru.size());
    if (liczba > 0) {
      numer = KrokWokol(numer, liczba, wGore);
      wybrane.assign(static_cast<std::size_t>(liczba), 0);
      wybrane[static_cast<std::size_t>(numer - 1)] = 1;
      FragmentWgCechy(w, rodzaj, wybrane, true);
      const auto k = static_cast<std::size_t>(numer - 1);
      std::string panel;
      if (przekroje) {
        Okno.SpeedButtonFragment.SetCaption(std::to_string(numer) + "." + prz[k].Nazwa.Tekst());
        panel = prz[k].Nazwa.Tekst();
        WszystkiePretyWarstw();
        PokazPrzekrojFragmentu();
      } else {
        panel = FormatujWartosc(w.Liczby, 2, 4, 4, gru[k].h) + " m";
        Okno.SpeedButtonFragment.SetCaption(std::to_string(numer) + "." + panel);
        if (w.Warstwa.NaprezeniaPowierzchni && Okno.Powierzchnie) Okno.Powierzchnie->Przelicz(false);
        OdswiezWarstwyWymiarowania();
      }
      OznaczFragment(panel.c_str());
      Odswiez();
    }
  }
  Okno.ButtonZamknij.SetFocus();
}

}  // namespace qd6::wyniki
