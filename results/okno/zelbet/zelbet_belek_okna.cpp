// The RC bar design of the results window: the load sets of the beam
// design, the pick of the beam's bars, the support widths, and the hand-off
// of the picked chain to the RC member calculator.
#include "komunikaty/komunikat_sufler.h"
#include "results/design/kalkulator/belka_z_wynikow.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki {

void MiejscaZelbetuOkna::PokazWymiarowanieBelek() {
  Okno.UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  {
    TFormZelbBelek f(w_);
    Wyniki& w = w_;
    f.NowyWariant = [this, &w, &f](int lista) {
      const std::int32_t przed = w.LiczbaWariantow();
      w.DefiniowanyWariant = przed + 1;
      if (lista == 2) {
        w.Dialogi.WariantZDanychZelbetu = {true, f.Left(), f.Top(), false};
        Okno.Warianty->DefiniujWariantDodany();
        w.Dialogi.WariantZDanychZelbetu = {};
      } else {
        // The ULS and the long-term lists take a serviceability variant.
        TFormStanU s(w);
        s.SetCaption("Obciążenia długotrwałe");
        s.SetLeft(f.Left() + 50);
        s.SetTop(f.Top() + 50);
        if (s.ShowModal() != ui::mrOk) return false;
      }
      return w.LiczbaWariantow() > przed;
    };
    // The attribute list of the envelope, for viewing.
    f.ListaAtrybutow = [this, &w] {
      const std::int32_t poprzedni = w.BiezacyWariant;
      w.BiezacyWariant = 0;
      (void)ListaAtrybutowPNB(w, true);  // the list's modal result is not needed
      w.BiezacyWariant = poprzedni;
      Okno.PanelSklad.SetVisible(false);
    };
    if (Okno.ListaSkladowychWariantu)
      f.ListaSkladowych = [this, &w](std::int32_t v) {
        const std::int32_t poprzedni = w.BiezacyWariant;
        w.BiezacyWariant = v;
        Okno.ListaSkladowychWariantu();
        w.BiezacyWariant = poprzedni;
      };
    f.ZmienWariant = [this, &w](std::int32_t wariant) {
      w.BiezacyWariant = wariant;
      if (wariant == 0) {
        // The envelope the beam is designed on: design values, built by the
        // method of the beam design; the window's own envelope mode in the
        // task header is left as its menu set it.
        Okno.Warianty->ObliczenObw.SetChecked(true);
        const bool wybor = BajtNaglowka(w.NaglowekZadania, OgMetodaObwiedniBelek) == ObwWyborStalych;
        (wybor ? Okno.Warianty->WyborObw : Okno.Warianty->SumujObw).SetChecked(true);
        UstawieniaWynikow& m = w.Menu;
        m.ObliczenObw = true;
        m.CharakterObw = false;
        m.AutomatEN = m.WyborKombEN = false;
        m.SumujObw = Okno.Warianty->SumujObw.Checked();
        m.WyborObw = Okno.Warianty->WyborObw.Checked();
        w.AtrybutWyboru = AtrStaly;
      }
      Okno.OdswiezWariant();
    };
    f.BezSilTWSlupach = &BezSilTWSlupach;
    f.SetLeft(MiejsceDialogow(w_).X);
    f.SetTop(MiejsceDialogow(w_).Y);
    wynik = f.ShowModal();
    MiejsceDialogow(w_) = ui::TPoint{f.Left(), f.Top()};
    if (wynik == ui::mrOk) ZestawBelki = f.Biezacy;
  }
  if (wynik != ui::mrOk) {
    Okno.UstawDostepPrzyciskow(true);
    return;
  }
  // The pick of the beam's bars, a chain along a segment (or bars clicked
  // one by one), ends in PrzekazBelke.
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::BelkaZelbetowa, "Wybierz miejsce");
  Okno.Wymiarowanie->WyborListyNosnosci();
}

void MiejscaZelbetuOkna::PrzekazBelke() {
  Wyniki& w = w_;
  const std::vector<std::int32_t> prety = Okno.MenuWym.Prety;
  if (prety.empty()) return;
  zelbet::TBelkaDoKalkulatora b;
  b.Prety = prety;
  b.WariantNosnosci = ZestawBelki.WariantNosnosci;
  b.WariantDlugotrwaly = ZestawBelki.WariantDlugotrwaly;
  b.WariantCalkowity = ZestawBelki.WariantCalkowity;
  b.PotwierdzPodpory = [this, &w, &prety](std::vector<zelbet::TPodporaBelki>& podpory, std::string& opis) {
    TFormSzerPod f(w);
    f.SetLeft(MiejsceDialogow(w_).X);
    f.SetTop(MiejsceDialogow(w_).Y);
    std::vector<TSzerokoscPodpory> lista;
    for (const zelbet::TPodporaBelki& p : podpory)
      if (p.Podpora) lista.push_back({true, p.OdlegloscPrzed, p.OdlegloscZa});
    f.UstawPodpory(lista);
    // The member is named by the ends of its chain.
    const std::int32_t a = podpory.front().Wezel, k = podpory.back().Wezel;
    if (a >= 1 && k >= 1 && a <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) &&
        k <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) {
      const Punkt3& pa = w.WspolrzedneWezlow[a - 1];
      const Punkt3& pk = w.WspolrzedneWezlow[k - 1];
      const double A[3] = {pa[0], pa[1], pa[2]}, K[3] = {pk[0], pk[1], pk[2]};
      f.EditOpis.SetText(opis.empty() ? TFormSzerPod::NazwaElementu(A, K, w.TypModelu()) : opis);
    }
    // The section of the chain's first bar.
    const std::size_t pierwszy = static_cast<std::size_t>(prety.front());
    if (pierwszy >= 1 && pierwszy <= w.ElementyPretowe.size()) {
      const TPret& p = w.ElementyPretowe[pierwszy - 1];
      f.ObrotPrzekroju = p.ObrotPrzekroju;
      if (p.Przekroj >= 1)
        static_cast<void>(CzytajPlik(w, PlikZadania(NazwaPlikuNumerowana(w, p.Przekroj), sizeof(TRekordPrzekrojuPlik)),  // its message is shown
                                     f.Przekroj));
    }
    f.OsieEN = w.Menu.UkladOsiEN;
    f.PokazZarys = &PokazZarysPrzekroju;
    f.SkalaZarysu = &SkalaZarysuPrzekroju;
    f.OdswiezRysunek = [this] { Okno.PaintBoxSzkicPaint(); };
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Szerokości podpór");
    const int wynik = f.ShowModal();
    MiejsceDialogow(w_) = ui::TPoint{f.Left(), f.Top()};
    if (wynik != ui::mrOk) return false;
    const std::vector<TSzerokoscPodpory> nowe = f.Podpory();
    std::size_t j = 0;
    for (zelbet::TPodporaBelki& p : podpory) {
      if (!p.Podpora || j >= nowe.size()) continue;
      p.UwzglednijSzerokosc = nowe[j].Uwzglednij;
      p.OdlegloscPrzed = nowe[j].Przed;
      p.OdlegloscZa = nowe[j].Za;
      ++j;
    }
    opis = f.EditOpis.Text().substr(0, 80);
    return true;
  };
  Okno.MenuWym.OstatniaBelka = prety;
  zelbet::PrzekazBelkeDoKalkulatora(w, b);
  // After the calculator: the pick forgotten, the support icons and the
  // hinges off, picking bars again.
  Okno.MenuWym.Prety.clear();
  w.Stal.ZbiorWyboru.clear();
  Okno.PokazIkonyPodpor.SetChecked(false);
  w.Rysunek.Pokaz.PokazIkonyPodpor = false;
  w.Rysunek.Pokaz.PrzegubyPokaz = false;
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
