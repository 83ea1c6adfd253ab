#include "results/okno/zelbet/dialog_palety.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/kolor_mapy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/mapy_kolorow.h"
#include "common/typ_modelu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/paleta_map.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The palette file of each reinforcement layer: the plate faces, then the
// membrane directions.
struct PlikPalety {
  const char* rozszerzenie;
  bool TMenuZelbetu::*warstwa;
};
constexpr PlikPalety kPliki[6] = {{"KGX", &TMenuZelbetu::PlytaGX}, {"KGY", &TMenuZelbetu::PlytaGY},
                                  {"KDX", &TMenuZelbetu::PlytaDX}, {"KDY", &TMenuZelbetu::PlytaDY},
                                  {"KTX", &TMenuZelbetu::TarczaX}, {"KTY", &TMenuZelbetu::TarczaY}};

PlikZadania Paleta(const Wyniki& w, const std::string& rozszerzenie) { return w.Plik(rozszerzenie, sizeof(TKolorMapy)); }

ui::Color Kolor(const KolorRGB& c) { return KolorSkali(c.R, c.G, c.B); }

}  // namespace

TFormPaleta::TFormPaleta(Wyniki& w, ui::Panel& pole, int p) : Form("TFormPaleta"), w_(w), pole_(pole), p_(p) {
  SetCaption("Kolory");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  // The boxes in five columns of five, column by column.
  for (int i = 0; i < 25; ++i) {
    auto b = std::make_unique<ui::Panel>(this, "Panel" + std::to_string(i + 1));
    b->BevelOuter = ui::bvNone;
    b->OnClick = [this, i](ui::Component*) {
      pole_.SetColor(Panele[static_cast<std::size_t>(i)]->GetColor());
      ButtonOK.SetFocus();
    };
    Panele.push_back(std::move(b));
  }
  GroupBox1.SetCaption(" Takie samo jak ");
  struct Kopia {
    ui::SpeedButton* przycisk;
    const char* zrodlo;
  };
  const Kopia kopie[4] = {{&SpeedButtonGX, "KGX"}, {&SpeedButtonGY, "KGY"}, {&SpeedButtonDX, "KDX"},
                          {&SpeedButtonDY, "KDY"}};
  for (int k = 0; k < 4; ++k) {
    ui::SpeedButton& b = *kopie[k].przycisk;
    const char* zrodlo = kopie[k].zrodlo;
    b.OnClick = [this, zrodlo](ui::Component*) { KopiujPalete(zrodlo); };
  }
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  // The boxes row by row of the grid (column by column of their numbers)
  // in the frame, with the copy buttons under them inside it while a copy
  // is offered; "Usuń", "Anuluj" and OK at the right.
  std::vector<ui::Item> pola;
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) pola.push_back(ui::Fixed(*Panele[static_cast<std::size_t>(k * 5 + r)], 25, 25));
  ui::Describe(*this, {ui::Row{ui::Stack{ui::Fill(Bevel1).Grow(),
                                         ui::Column{ui::Grid(5, pola).Gap(3),
                                                    ui::Item(ui::Group(GroupBox1, {ui::Row{&SpeedButtonGX, &SpeedButtonGY,
                                                                                           &SpeedButtonDX, &SpeedButtonDY}
                                                                                       .Gap(1)}))
                                                        .Collapse()}
                                             .Margin(6)},
                               ui::Group(GroupBox2, {ui::Fill(SpeedButtonUsun), ui::Fill(SpeedButtonAnuluj),
                                                     ui::Fill(ButtonOK)})}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

bool TFormPaleta::Tarczowa() const {
  const TypModeluZadania t = w_.TypModelu();
  return t == TypModeluZadania::Tarcza || (t == TypModeluZadania::Powloka && w_.ZelbetPlyt.Menu.StanTarczowy);
}

std::string TFormPaleta::RozszerzeniePalety() const {
  for (const PlikPalety& f : kPliki)
    if (w_.ZelbetPlyt.Menu.*f.warstwa) return f.rozszerzenie;
  return {};
}

void TFormPaleta::FormActivate() {
  for (std::size_t i = 0; i < Panele.size(); ++i) Panele[i]->SetColor(Kolor(KoloryDialoguPalety()[i]));
  const std::string wlasna = RozszerzeniePalety();
  SpeedButtonUsun.SetVisible(!wlasna.empty() && Paleta(w_, wlasna).Istnieje());
  // The copy buttons: a face whose palette exists and that is not the one
  // shown; a wall offers the upper-face palettes as "dla X" and "dla Y".
  const TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  const bool sciana = w_.TypModelu() == TypModeluZadania::Tarcza;
  ui::SpeedButton* przyciski[4] = {&SpeedButtonGX, &SpeedButtonGY, &SpeedButtonDX, &SpeedButtonDY};
  const char* napisy[4] = {"górne X", "górne Y", "dolne X", "dolne Y"};
  bool grupa = false;
  for (int k = 0; k < 4; ++k) {
    const bool jest = Paleta(w_, kPliki[k].rozszerzenie).Istnieje();
    bool widoczny = false;
    if (sciana) {
      widoczny = k < 2 && jest && !(k == 0 ? m.TarczaX : m.TarczaY);
      przyciski[k]->SetCaption(k == 0 ? "dla X" : "dla Y");
    } else {
      widoczny = jest && !(m.*kPliki[k].warstwa);
      przyciski[k]->SetCaption(napisy[k]);
    }
    przyciski[k]->SetVisible(widoczny);
    grupa = grupa || widoczny;
  }
  GroupBox1.SetVisible(grupa);
  ButtonOK.SetFocus();
}

void TFormPaleta::ButtonOKClick() {
  const bool tarczowa = Tarczowa();
  // Entries 1 … 20 of the palette file; the built-in scale holds default
  // i at slot 21 − i.
  std::array<ui::Color, 21> e{};
  const SkalaKolorow& s = SkalaWbudowana();
  for (int i = 1; i <= 20; ++i) e[i] = Kolor(tarczowa ? s[i] : s[21 - i]);
  const std::string folder = w_.Plaskie.FolderProgramu.empty() ? std::string(".") : w_.Plaskie.FolderProgramu;
  SkalaKolorow zbr{};
  if (CzytajPlikSkali(folder + PlikKoloZbr, zbr))
    for (int i = 1; i <= 20; ++i) e[i] = Kolor(zbr[21 - i]);  // its records in order
  const std::string wlasna = RozszerzeniePalety();
  if (!wlasna.empty()) {
    const PlikZadania plik = Paleta(w_, wlasna);
    std::vector<TKolorMapy> z;
    if (plik.Istnieje()) {
      // A damaged palette (not twenty whole records) is told and left as
      // it is; the swatch gets its colour back.
      if (!CzytajPlik(w_, plik, z)) return SetModalResult(ui::mrAbort);
      if (z.size() < 20) {
        static_cast<void>(OdczytUdany(w_, plik, StanPliku::Zniszczony));  // its message
        return SetModalResult(ui::mrAbort);
      }
      for (int i = 1; i <= 20; ++i) e[i] = z[static_cast<std::size_t>(i - 1)].Wartosc();
    }
    if (p_ >= 1 && p_ <= 20) e[tarczowa ? p_ : 21 - p_] = pole_.GetColor();
    std::vector<TKolorMapy> rekordy;
    for (int i = 1; i <= 20; ++i) {
      TKolorMapy r = TKolorMapy::Z(e[i]);
      r.Flaga = 2;
      rekordy.push_back(r);
    }
    static_cast<void>(ZapisUdany(w_, plik, plik.ZapiszWszystkie(rekordy)));  // its message is shown
  }
  SetModalResult(ui::mrOk);
}

void TFormPaleta::SpeedButtonUsunClick() {
  if (Komunikat(w_, KomunikatPytanie, "Usunąć opis kolorów?", "Zostanie domyślny", "Tak", "Nie")) {
    const std::string wlasna = RozszerzeniePalety();
    if (!wlasna.empty()) static_cast<void>(UsunPlik(w_, Paleta(w_, wlasna)));  // its message is shown
  }
  SetModalResult(ui::mrOk);
}

void TFormPaleta::KopiujPalete(const char* zrodlo) {
  // Into the plate face shown only: the membrane directions' palettes are
  // not copy targets.
  const std::string cel = RozszerzeniePalety();
  const bool plytowy = cel == "KGX" || cel == "KGY" || cel == "KDX" || cel == "KDY";
  std::vector<TKolorMapy> z;
  if (plytowy && cel != zrodlo && CzytajPlik(w_, Paleta(w_, zrodlo), z) && z.size() >= 20) {
    z.resize(20);
    const PlikZadania plik = Paleta(w_, cel);
    static_cast<void>(ZapisUdany(w_, plik, plik.ZapiszWszystkie(z)));  // its message is shown
  }
  SetModalResult(ui::mrOk);
}

bool PokazOknoKolorow(Wyniki& w, ui::Panel& pole, int p) {
  const ui::Color dawny = pole.GetColor();
  pole.SetColor(ui::clGray);
  int wynik = ui::mrCancel;
  {
    TFormPaleta d(w, pole, p);
    wynik = PokazWMiejscu(w, d);
  }
  if (wynik == ui::mrOk) return true;
  pole.SetColor(dawny);
  return false;
}

namespace {

// The dialog for the first colour of a fresh state, its box of its own.
struct StanPalety {
  Wyniki w;
  ui::Panel pole{nullptr, "PanelPole"};
};

const ui::FormRegistration kRejestracjaPalety{"Varnel6", "TFormPaleta", [] {
  return ui::MakeSample<StanPalety>([](StanPalety& s) { return std::make_unique<TFormPaleta>(s.w, s.pole, 1); });
}};

}  // namespace

}  // namespace qd6::wyniki
