#include "results/okno/zelbet/opis_miejsca.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/zakres_punktow.h"
#include "results/design/wymiarowanie/wymiarowanie_zarys.h"
#include "results/rysunki/szkic_zelbetu.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// Fixed notation with the decimals given, trailing zeros kept.
std::string Staly(const Wyniki& w, int miejsca, double d) {
  UstawieniaLiczb u = w.Liczby;
  u.StalyFormat = true;
  return FormatujWartosc(u, 2, 4, miejsca, d);
}

std::string Odleglosc(const Wyniki& w, double d) { return Staly(w, 2, d) + " m"; }

}  // namespace

TFormOpisBelki::TFormOpisBelki(Wyniki& w, TMiejscePreta& miejsce, std::vector<TRekordPrzekrojuPlik> przekroj, bool& zarys,
                               int& skala)
    : Form("TFormOpisBelki"), m_(miejsce), przekroj_(std::move(przekroj)), zarys_(zarys), skala_(skala), w_(w) {
  SetCaption("Opis miejsca");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis:");
  GroupBox1.SetCaption(" Dane dla wybranej podpory ");
  Label1.SetCaption("Odległości od osi podpory");
  LabelL.SetCaption("Przed osią");
  LabelP.SetCaption("Za osią");
  LabelEnter.SetCaption("Kończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonZero.SetCaption("Zerowanie");
  CheckBoxOs.SetCaption("Siły w osi podpór");
  CheckBoxPrz.SetCaption("Zarys przekroju");
  ComboBoxSkala.Style = ui::csDropDownList;
  for (int i = 1; i <= 10; ++i) ComboBoxSkala.Items().Add(std::to_string(i) + "x");
  SpeedButtonObr.SetCaption("Obr");
  SpeedButtonObr.SetHint("Obrót przekroju o 180 stopni wokół osi poziomej");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  // The section's outline is drawn into a box of 180 × 180 pixels.
  ui::Describe(*this, {
      ui::Row{&LabelOpis, ui::Chars(EditOpis, 40)},
      ui::Row{ui::Item(&ListBox).Chars(24).Lines(14),
              ui::Column{ui::Group(GroupBox1, {&Label1,
                                              ui::Grid(2, {&LabelL, ui::Spin(EditL, UpDownL, 8), &LabelP,
                                                           ui::Spin(EditP, UpDownP, 8)}),
                                              &LabelEnter}),
                         &SpeedButtonZero, &CheckBoxOs},
              ui::Column{ui::Fixed(PaintBoxPrz, 180, 180), ui::Item(&LabelPrz).Width(180),
                         ui::Row{&CheckBoxPrz, ui::Chars(ComboBoxSkala, 4)}, &SpeedButtonObr}},
      ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj},
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ListBox.OnClick = [this](ui::Component*) { ListBoxClick(); };
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(true, b); };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(false, b); };
  for (ui::Edit* e : {&EditL, &EditP})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        Zastosuj();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
  SpeedButtonZero.OnClick = [this](ui::Component*) { SpeedButtonZeroClick(); };
  CheckBoxOs.OnClick = [this](ui::Component*) { CheckBoxOsClick(); };
  CheckBoxPrz.OnClick = [this](ui::Component*) {
    zarys_ = CheckBoxPrz.Checked();
    ComboBoxSkala.SetVisible(zarys_);
  };
  ComboBoxSkala.OnChange = [this](ui::Component*) { skala_ = std::max(ComboBoxSkala.ItemIndex(), 0) + 1; };
  SpeedButtonObr.OnClick = [this](ui::Component*) {
    m_.Rekord.ZnakMomentu = -m_.Rekord.ZnakMomentu;
    PaintBoxPrz.Invalidate();
  };
  PaintBoxPrz.OnPaint = [this](ui::Component*) { PaintBoxPrzPaint(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

std::string TFormOpisBelki::Linia(std::size_t n, std::size_t i) const {
  const TWezelMiejscaPreta& z = m_.Wezly[i];
  std::string t = std::to_string(n) + ".";
  t += CheckBoxOs.Checked() ? std::string("0/0 m")
                            : Staly(w_, 2, z.PolSzerokosci) + "/" + Staly(w_, 2, z.BezPrzekrojow) + " m";
  using enum TRodzajMiejscaZbrojenia;
  const TRodzajMiejscaZbrojenia rodzaj = m_.Rekord.Rodzaj;
  if (rodzaj == ZebroPowloki && z.Podpora)
    t += " - Pręt";
  else if (rodzaj == Belka || rodzaj == Wspornik || rodzaj == Zastrzal)
    t += " - Słup";
  else if (rodzaj == Slup)
    t += " - Belka";
  if (z.Podpora) t += (z.Flaga1 || z.Flaga2) ? " - Utwierdzenie" : " - Podpora";
  return t;
}

void TFormOpisBelki::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Szerokości podpór");
  EditOpis.SetText("Miejsce nr: " + std::to_string(m_.Numer));
  SpeedButtonObr.SetVisible(m_.Rekord.Ksztalt == 3 || m_.Rekord.Ksztalt == 4);
  CheckBoxPrz.SetChecked(zarys_);
  ComboBoxSkala.SetItemIndex(skala_ >= 1 && skala_ <= 10 ? skala_ - 1 : 0);
  ComboBoxSkala.SetVisible(zarys_);
  LabelPrz.SetCaption(przekroj_.empty() ? std::string() : przekroj_[0].Parametry.Opis.Tekst());
  WezlyLinii.clear();
  ListBox.Items().Clear();
  for (std::size_t i = 0; i < m_.Wezly.size(); ++i)
    if (m_.Wezly[i].Skrzyzowania > 0 || m_.Wezly[i].Podpora) {
      WezlyLinii.push_back(i);
      ListBox.Items().Add(Linia(WezlyLinii.size(), i));
    }
  GroupBox1.SetEnabled(false);
  PaintBoxPrz.Invalidate();
  if (w_.TypModelu() == TypModeluZadania::Powloka && m_.Rekord.Rodzaj == TRodzajMiejscaZbrojenia::ZebroPowloki)
    Komunikat(w_, "UWAGA", "To jest belka krzyżowa");
}

void TFormOpisBelki::ListBoxClick() {
  const int k = ListBox.ItemIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= WezlyLinii.size()) return;
  const TWezelMiejscaPreta& z = m_.Wezly[WezlyLinii[static_cast<std::size_t>(k)]];
  GroupBox1.SetEnabled(true);
  SpeedButtonZero.SetEnabled(true);
  EditL.SetText(Odleglosc(w_, z.PolSzerokosci));
  EditP.SetText(Odleglosc(w_, z.BezPrzekrojow));
}

void TFormOpisBelki::Strzalka(bool przed, ui::UDBtnType b) {
  ui::Edit& e = przed ? EditL : EditP;
  double d = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 0.1 : -0.1);
  if (d < 0.1) d = 0.1;
  e.SetText(Odleglosc(w_, d));
  if (przed) EditP.SetText(Odleglosc(w_, d));
  LabelEnter.SetVisible(false);
  Zastosuj();
}

void TFormOpisBelki::Zastosuj() {
  const int k = ListBox.ItemIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= WezlyLinii.size()) return;
  const std::size_t i = WezlyLinii[static_cast<std::size_t>(k)];
  TWezelMiejscaPreta& z = m_.Wezly[i];
  z.PolSzerokosci = std::max(0.0, TekstNaLiczbe(w_.Liczby, EditL.Text()));
  z.BezPrzekrojow = std::max(0.0, TekstNaLiczbe(w_.Liczby, EditP.Text()));
  EditL.SetText(Odleglosc(w_, z.PolSzerokosci));
  EditP.SetText(Odleglosc(w_, z.BezPrzekrojow));
  ListBox.Items()[k] = Linia(static_cast<std::size_t>(k) + 1, i);
}

void TFormOpisBelki::SpeedButtonZeroClick() {
  const int k = ListBox.ItemIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= WezlyLinii.size()) return;
  const std::size_t i = WezlyLinii[static_cast<std::size_t>(k)];
  m_.Wezly[i].PolSzerokosci = m_.Wezly[i].BezPrzekrojow = 0;
  std::string t = Linia(static_cast<std::size_t>(k) + 1, i);
  // "n.0,00/0,00 m" reads "n.0,0/0,0 m" once zeroed.
  const std::size_t m = t.find(" m");
  t = std::to_string(k + 1) + "." + Staly(w_, 1, 0.0) + "/" + Staly(w_, 1, 0.0) +
      (m == std::string::npos ? std::string(" m") : t.substr(m));
  ListBox.Items()[k] = t;
  EditL.SetText(Staly(w_, 1, 0.0) + " m");
  EditP.SetText(Staly(w_, 1, 0.0) + " m");
  ListBox.SetItemIndex(-1);
  GroupBox1.SetEnabled(false);
  SpeedButtonZero.SetEnabled(false);
}

void TFormOpisBelki::CheckBoxOsClick() {
  const bool os = CheckBoxOs.Checked();
  GroupBox1.SetVisible(!os);
  SpeedButtonZero.SetVisible(!os);
  for (std::size_t k = 0; k < WezlyLinii.size(); ++k) ListBox.Items()[static_cast<int>(k)] = Linia(k + 1, WezlyLinii[k]);
}

void TFormOpisBelki::ButtonOKClick() {
  if (CheckBoxOs.Checked())
    for (TWezelMiejscaPreta& z : m_.Wezly) z.PolSzerokosci = z.BezPrzekrojow = 0;
  // The length of the place: the distances of its bars' end nodes.
  const Wyniki& w = w_;
  double L = 0;
  for (std::int32_t n : m_.Prety) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const Punkt3& a = w.WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel1 - 1)];
    const Punkt3& b = w.WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel2 - 1)];
    L += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
  }
  m_.Rekord.Dlugosc = L;
  std::string opis = EditOpis.Text();
  m_.Rekord.Opis.Ustaw(opis.substr(0, std::min<std::size_t>(opis.size(), 20)));
  SetModalResult(ui::mrOk);
}

void TFormOpisBelki::PaintBoxPrzPaint() {
  ui::Canvas& c = PaintBoxPrz.Canvas();
  const int W = PaintBoxPrz.Width(), H = PaintBoxPrz.Height();
  c.Brush.Color = ui::clSilver;
  c.Brush.Style = ui::bsSolid;
  c.FillRect(ui::Rect(0, 0, W, H));
  // A ribbed section is drawn from its rib (height, width) and slab
  // (thickness, width) as the place's flanged outline; any other from the
  // contours of its description.
  std::vector<KonturPrzekroju> kontury;
  bool polkaObcieta = false;
  if (przekroj_.size() >= 3 && przekroj_[0].RodzajPrzekroju() == StronaPrzekroju::Uzebrowanie) {
    TZbrojenieBelki r = m_.Rekord;
    const auto& zebro = przekroj_[2].Parametry.WymiaryProfilu;
    const auto& plyta = przekroj_[1].Parametry.WymiaryProfilu;
    r.H = zebro[0], r.B = zebro[3];
    r.HfGora = r.HfDol = plyta[0];
    r.BeffGora = r.BeffDol = plyta[3];
    KonturPrzekroju k;
    for (const auto& p : ObrysPrzekroju(r, polkaObcieta)) k.push_back({p[0], p[1]});
    if (!k.empty()) kontury.push_back(std::move(k));
  } else {
    kontury = KonturyPrzekroju(przekroj_, 0);
  }
  // The section turned over with the moment sign.
  if (m_.Rekord.ZnakMomentu < 0)
    for (KonturPrzekroju& k : kontury)
      for (auto& p : k) p[1] = -p[1];
  // The outlines fitted together into the box: 80 % of it across the
  // larger span, centred.
  std::vector<std::array<double, 2>> punkty;
  for (const KonturPrzekroju& k : kontury) punkty.insert(punkty.end(), k.begin(), k.end());
  if (punkty.empty()) return;
  const std::vector<ui::TPoint> ekran = ObliczZakresPunktow(punkty, std::min(W, H));
  c.Pen.Color = ui::clNavy;
  c.Pen.Style = ui::psSolid;
  std::size_t i = 1;
  for (const KonturPrzekroju& k : kontury) {
    if (k.empty()) continue;
    const std::size_t n = k.size();
    c.MoveTo(ekran[i + n - 1].X, ekran[i + n - 1].Y);
    for (std::size_t j = 0; j < n; ++j) c.LineTo(ekran[i + j].X, ekran[i + j].Y);
    i += n;
  }
  if (polkaObcieta) {
    // The cut flange: dash-dot verticals at the outline's outer x, 10
    // pixels past its top and bottom.
    int x0 = ekran[1].X, x1 = x0, gora = ekran[1].Y, dol = gora;
    for (std::size_t j = 1; j < ekran.size(); ++j)
      x0 = std::min(x0, ekran[j].X), x1 = std::max(x1, ekran[j].X), gora = std::min(gora, ekran[j].Y),
      dol = std::max(dol, ekran[j].Y);
    c.Pen.Style = ui::psDashDot;
    for (int X : {x0, x1}) {
      c.MoveTo(X, gora - 10);
      c.LineTo(X, dol + 10);
    }
    c.Pen.Style = ui::psSolid;
  }
  c.Pen.Color = ui::clNavy;
  c.MoveTo(5, H / 2);
  c.LineTo(W - 5, H / 2);
  c.MoveTo(W / 2, 5);
  c.LineTo(W / 2, H - 5);
  c.Font.Size = 8;
  c.Font.Color = ui::clNavy;
  c.Brush.Style = ui::bsClear;
  c.TextOut(2, H / 2 + 2, "y");
  c.TextOut(W - 10, H / 2 + 2, "y");
  c.TextOut(W / 2 + 3, 2, "z");
  c.TextOut(W / 2 + 3, H - 15, "z");
}

namespace {

// A beam place of two spans: its three supports listed, the outline on.
const ui::FormRegistration kRejestracjaOpisuMiejsca{"Varnel6", "TFormOpisBelki", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    static TMiejscePreta miejsce;
    static bool zarys = true;
    static int skala = 2;
    miejsce = TMiejscePreta{};
    miejsce.Numer = 12;
    miejsce.Rekord.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
    miejsce.Wezly.resize(3);
    for (TWezelMiejscaPreta& z : miejsce.Wezly) {
      z.Podpora = 1;
      z.PolSzerokosci = 0.15;
      z.BezPrzekrojow = 0.2;
    }
    auto f = std::make_unique<TFormOpisBelki>(w, miejsce, std::vector<TRekordPrzekrojuPlik>{}, zarys, skala);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
