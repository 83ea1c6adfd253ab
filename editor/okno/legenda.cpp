#include "editor/okno/legenda.h"

#include <algorithm>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_palety.h"
#include "editor/okno/szkic.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

constexpr int kKlasy = 20;
constexpr int kWierszLegendy = 16;  // pixels between two texts
constexpr int kGoraTekstow = 34;    // top of the first text

// A value map is shown: the palette of its classes can be changed.
bool MapaPokazana(const StanRysunku& r) {
  return r.PokazMat || r.PokazGrubosci || r.PokazPrz || r.SaCisnienia || r.SaTemperatury;
}

}  // namespace

LegendaOkna::LegendaOkna(TFormDane& okno, Edytor& e) : okno_(okno), e_(e) {
  ui::Panel& L = okno.PanelLegenda;
  L.SetVisible(false);
  L.SetBounds(0, 0, 60, 80);
  LabelJedn = std::make_unique<ui::Label>(&L, "LabelJedn");
  LabelJedn->SetBounds(6, 18, 50, 13);
  LabelJedn->GetFont().Style = ui::fsBold;
  Bevel1 = std::make_unique<ui::Bevel>(&L, "Bevel1");
  Bevel1->SetBounds(2, 16, 56, 60);
  for (int k = 1; k <= kKlasy; ++k) {
    auto p = std::make_unique<ui::Panel>(&L, "PanelK" + std::to_string(k));
    p->SetBounds(6, kGoraTekstow - 2 + (k - 1) * kWierszLegendy, 14, 14);
    p->BevelOuter = ui::bvNone;
    p->SetVisible(false);
    p->OnClick = [this, k](ui::Component*) { ZmienKolorPolaLegendy(e_, k); };
    PanelK.push_back(std::move(p));
  }
  for (int k = 1; k <= kKlasy + 1; ++k) {
    auto l = std::make_unique<ui::Label>(&L, "LabelK" + std::to_string(k));
    l->SetBounds(24, kGoraTekstow + (k - 1) * kWierszLegendy, 30, 13);
    l->SetVisible(false);
    LabelK.push_back(std::move(l));
  }
  auto przycisk = [&L](const char* nazwa, const char* napis, Rog r, LegendaOkna* l) {
    auto b = std::make_unique<ui::SpeedButton>(&L, nazwa);
    b->SetBounds(0, 0, 12, 12);
    b->SetCaption(napis);
    b->OnClick = [l, r](ui::Component*) { l->PrzesunDoRogu(r); };
    return b;
  };
  SpeedButtonLG = przycisk("SpeedButtonLG", "", Rog::LewyGorny, this);
  SpeedButtonPG = przycisk("SpeedButtonPG", "", Rog::PrawyGorny, this);
  SpeedButtonPD = przycisk("SpeedButtonPD", "", Rog::PrawyDolny, this);
  SpeedButtonLD = przycisk("SpeedButtonLD", "", Rog::LewyDolny, this);
  // The legend starts at the bottom left corner of the sketch.
  SpeedButtonLD->SetVisible(false);
  SpeedButtonGas = std::make_unique<ui::SpeedButton>(&L, "SpeedButtonGas");
  SpeedButtonGas->SetBounds(0, 0, 14, 14);
  SpeedButtonGas->SetCaption("X");
  SpeedButtonGas->OnClick = [this](ui::Component*) {
    LegendaPokazana = false;
    okno_.PanelLegenda.SetVisible(false);
  };
}

void LegendaOkna::PokolorujPola(const StanRysunku& r) {
  for (int k = 1; k <= kKlasy; ++k) PanelK[k - 1]->SetColor(r.SkalaKolorow[k]);
}

void LegendaOkna::UstawLegendeMapy(const std::vector<std::string>& teksty, const std::string& jednostka,
                                   const std::vector<ui::Color>& kolory) {
  ui::Panel& L = okno_.PanelLegenda;
  const int n = static_cast<int>(std::min<std::size_t>(teksty.size(), kKlasy)) + 1;
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  LabelJedn->SetCaption(jednostka);
  int najszerszy = 0;
  for (int k = 1; k <= kKlasy + 1; ++k) {
    ui::Label& l = *LabelK[k - 1];
    const bool jest = k < n;
    l.SetVisible(jest);
    if (k <= kKlasy) PanelK[k - 1]->SetVisible(jest);
    if (!jest) continue;
    // Each text at most 20 characters (UTF-8 sequences kept whole).
    std::string t = teksty[k - 1];
    std::size_t znaki = 0, i = 0;
    for (; i < t.size(); ++i)
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && znaki++ == 20) break;
    t.resize(i);
    l.SetCaption(t);
    najszerszy = std::max(najszerszy, c.TextWidth(t));
  }
  PokolorujPola(e_.Rysunek);
  for (std::size_t k = 0; k < kolory.size() && k < PanelK.size(); ++k) PanelK[k]->SetColor(kolory[k]);
  const int szer = std::max({najszerszy + 25, 36, c.TextWidth(jednostka) + 12});
  const int wys = kWierszLegendy * n + 12;
  Bevel1->SetBounds(2, 16, szer, wys);
  for (int k = 1; k < n; ++k) LabelK[k - 1]->SetWidth(szer - 26);
  L.SetWidth(szer + 6);
  L.SetHeight(16 + wys + 4);
  // The corner buttons at the right edge and in the middle, "X" at the top
  // right.
  const int prawa = L.Width() - 14, srodek = (L.Width() - 12) / 2;
  SpeedButtonLG->SetBounds(2, 2, 12, 12);
  SpeedButtonPG->SetBounds(prawa, 2, 12, 12);
  SpeedButtonLD->SetBounds(2, L.Height() - 14, 12, 12);
  SpeedButtonPD->SetBounds(prawa, L.Height() - 14, 12, 12);
  SpeedButtonGas->SetBounds(srodek, 1, 14, 14);
  // The remembered left; the top at the bottom of the sketch unless the
  // user put the legend at its top.
  if (GornaLegendy != 2) GornaLegendy = okno_.PaintBoxSzkic.Height() - L.Height() + 2;
  L.SetBounds(LewaLegendy, GornaLegendy, L.Width(), L.Height());
  LegendaPokazana = true;
  L.SetVisible(true);
}

void LegendaOkna::PrzesunDoRogu(Rog r) {
  ui::Panel& L = okno_.PanelLegenda;
  const int szerSzkicu = okno_.PaintBoxSzkic.Width(), wysSzkicu = okno_.PaintBoxSzkic.Height();
  switch (r) {
    case Rog::LewyGorny: LewaLegendy = 0, GornaLegendy = 2; break;
    case Rog::PrawyGorny: LewaLegendy = szerSzkicu - L.Width(), GornaLegendy = 2; break;
    case Rog::PrawyDolny: LewaLegendy = szerSzkicu - L.Width(), GornaLegendy = wysSzkicu + 2 - L.Height(); break;
    case Rog::LewyDolny: LewaLegendy = 0, GornaLegendy = wysSzkicu - L.Height() + 2; break;
  }
  L.SetBounds(LewaLegendy, GornaLegendy, L.Width(), L.Height());
  SpeedButtonLG->SetVisible(r != Rog::LewyGorny);
  SpeedButtonPG->SetVisible(r != Rog::PrawyGorny);
  SpeedButtonPD->SetVisible(r != Rog::PrawyDolny);
  SpeedButtonLD->SetVisible(r != Rog::LewyDolny);
}

void LegendaOkna::ZmienKolorPolaLegendy(Edytor& e, int k) {
  WybranyKolor = static_cast<std::uint8_t>(k);
  if (!MapaPokazana(e.Rysunek)) return;
  ui::Panel* pole = k >= 1 && k <= kKlasy ? PanelK[k - 1].get() : nullptr;
  const ui::Color dawny = pole ? pole->GetColor() : ui::clGray;
  if (pole) pole->SetColor(ui::clGray);
  bool ok = false;
  {
    TFormPaleta d(e, this, k);
    ok = okno_.PokazDialog(d) == ui::mrOk;
  }
  if (ok) okno_.Przerysuj();
  else if (pole) pole->SetColor(dawny);
}

namespace {

// The legend of the editor's main window; null without one (a print run
// without the window, a test of a painter alone).
LegendaOkna* LegendaGlowna() {
  for (ui::Form* f : ui::Form::AllForms())
    if (auto* okno = dynamic_cast<TFormDane*>(f); okno && okno->Legenda) return okno->Legenda.get();
  return nullptr;
}

}  // namespace

void UstawLegendeMapy(const std::vector<std::string>& teksty, const std::string& jednostka,
                      const std::vector<ui::Color>& kolory) {
  if (LegendaOkna* l = LegendaGlowna()) l->UstawLegendeMapy(teksty, jednostka, kolory);
}

void PokolorujPolaLegendy(const Edytor& e) {
  if (LegendaOkna* l = LegendaGlowna()) l->PokolorujPola(e.Rysunek);
}

void UkryjLegendeMapy() {
  for (ui::Form* f : ui::Form::AllForms())
    if (auto* okno = dynamic_cast<TFormDane*>(f)) okno->PanelLegenda.SetVisible(false);
}

void OdznaczBrzegiModelu() {
  for (ui::Form* f : ui::Form::AllForms())
    if (auto* okno = dynamic_cast<TFormDane*>(f)) okno->PokazBrzegi.SetChecked(false);
}

}  // namespace qd6::edytor
