// The pipe dialog "Rura".
#include "editor/okno/okno_rury.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/obszar_prostokata.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

std::string Metry(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

}  // namespace

std::int32_t GruboscOkuciaZPola(Edytor& e, const ui::ComboBox& gr) {
  if (e.Naglowek().RodzajPlyty == 3) return std::max(gr.ItemIndex(), 0) + 1;
  const double t = TekstNaLiczbe(e.Liczby, gr.Text());
  std::vector<TGrubosc> g;
  const PlikZadania& gru = e.Pliki().GRU;
  if (gru.Istnieje() && !OdczytUdany(e, gru, gru.CzytajWszystkie(g))) return 0;
  for (std::size_t i = 0; i < g.size(); ++i)
    if (g[i].h == t) return static_cast<std::int32_t>(i + 1);
  TGrubosc nowa{};
  nowa.h = t;
  g.push_back(nowa);
  if (!ZapisUdany(e, gru, gru.ZapiszWszystkie(g))) return 0;
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  return e.LiczbaGrubosci;
}

TFormRura::TFormRura(Edytor& e, TParametryRury& p) : Form("TFormRura"), e_(e), p_(p) {
  SetCaption("Rura");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(300, 170);
  SetColor(KolorTlaOkien());
  LabelL.SetBounds(8, 10, 90, 16);
  LabelL.SetCaption("Długość");
  EditL.SetBounds(102, 8, 90, 21);
  EditL.SetHint("Długość rury");
  UpDownL.SetBounds(192, 8, 16, 21);
  LabelP.SetBounds(8, 38, 90, 16);
  LabelP.SetCaption("Podział dług.");
  EditP.SetBounds(102, 36, 90, 21);
  EditP.SetHint("Podział na długości");
  UpDownP.SetBounds(192, 36, 16, 21);
  LabelMat.SetBounds(8, 66, 90, 16);
  LabelMat.SetCaption("Mat.");
  ComboBoxMat.SetBounds(102, 64, 190, 21);
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  LabelGr.SetBounds(8, 94, 90, 16);
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetBounds(102, 92, 110, 21);
  ComboBoxGr.SetHint("Grubość nowych elementów");
  SpeedButtonHelp.SetBounds(112, 132, 25, 28);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetBounds(142, 132, 70, 28);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  SpeedButtonAnuluj.SetBounds(216, 132, 76, 28);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");

  std::vector<TMaterial> m;
  if (e.Pliki().MAT.Istnieje()) CzytajPlik<&PlikiZadania::MAT>(e.zadanie.Pliki, m);
  for (const TMaterial& r : m) ComboBoxMat.Items().Add(r.Nazwa.Tekst());
  ComboBoxMat.SetItemIndex(m.empty() ? -1 : 0);
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje()) CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g);
  for (const TGrubosc& r : g) ComboBoxGr.Items().Add(Metry(e_, r.h));
  ComboBoxGr.SetItemIndex(g.empty() ? -1 : 0);
  EditL.SetText("1 m");
  EditP.SetText("10");
  if (p.Dlugosc > 0) {
    EditL.SetText(Metry(e_, p.Dlugosc));
    EditP.SetText(std::to_string(p.Podzial));
    if (p.Grubosc >= 1 && p.Grubosc <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(p.Grubosc - 1);
    if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
  }

  EditL.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const double v = TekstNaLiczbe(e_.Liczby, EditL.Text());
      EditL.SetText(Metry(e_, std::isfinite(v) ? v : 0));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditL.Text());
    EditL.SetText(Metry(e_, std::max((std::isfinite(v) ? v : 0) + (b == ui::btNext ? 1 : -1), 1.0)));
  };
  EditP.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const std::int32_t n = PodzialZPola(e_, EditP.Text());
      EditP.SetText(std::to_string(n == 0 ? 10 : n));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditP.SetText(std::to_string(std::max(PodzialZPola(e_, EditP.Text()) + (b == ui::btNext ? 1 : -1), 1)));
  };
  ComboBoxGr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Rura"); };
  OtwarcieDialogu(e_, *this, "Rura", ButtonOK, EditL);
}

void TFormRura::ButtonOKClick() {
  const double l = TekstNaLiczbe(e_.Liczby, EditL.Text());
  if (!std::isfinite(l) || l == 0) {
    KomunikatEdytora(e_, "UWAGA", "Długość nie może być zerem", "", "OK");
    EditL.SetText("1 m");
    return;
  }
  const std::int32_t n = PodzialZPola(e_, EditP.Text());
  if (n == 0) {
    KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerem", "", "OK");
    EditP.SetText("10");
    return;
  }
  const std::int32_t g = GruboscOkuciaZPola(e_, ComboBoxGr);
  if (g == 0) return;
  p_.Material = std::max(ComboBoxMat.ItemIndex(), 0) + 1;
  p_.Grubosc = g;
  p_.Dlugosc = l;
  p_.Podzial = n;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
