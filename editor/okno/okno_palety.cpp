#include "editor/okno/okno_palety.h"

#include <string>
#include <vector>

#include "common/kolor_mapy.h"
#include "komunikaty/komunikat.h"
#include "common/mapy_kolorow.h"
#include "common/plik_zadania.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/legenda.h"
#include "editor/okno/szkic.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// A colour made of red, green and blue bytes: a palette-relative colour
// (flag 2 in the high byte), as the value scale holds them.
constexpr ui::Color Rgb(unsigned r, unsigned g, unsigned b) { return r + g * 256 + b * 65536 + 0x02000000u; }

// The palette file of each kind of map, whether its map is shown and
// whether the palette may be written for it (materials only as a colour
// map, thicknesses only in colours).
struct MapaPalety {
  const char* rozszerzenie;
  bool pokazana;
  bool zapisywalna;
};

std::array<MapaPalety, 5> Mapy(const StanRysunku& r) {
  return {{{"KMA", r.PokazMat, r.PokazMat && r.MapaMat},
           {"KGR", r.PokazGrubosci, r.PokazGrubosci && r.KoloryG},
           {"KPR", r.PokazPrz, r.PokazPrz},
           {"KCI", r.SaCisnienia, r.SaCisnienia},
           {"KTW", r.SaTemperatury, r.SaTemperatury}}};
}

PlikZadania PlikPalety(const Edytor& e, const char* rozszerzenie) {
  return PlikZadania(e.zadanie.Sciezka(rozszerzenie), sizeof(TKolorMapy));
}

}  // namespace

TFormPaleta::TFormPaleta(Edytor& e, LegendaOkna* legenda, int k)
    : Form("TFormPaleta"), e_(e), legenda_(legenda), k_(k) {
  SetCaption("Kolory");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  // The 25 colours as squares of 24 pixels, five in a row, 4 apart.
  std::vector<ui::Item> kolory;
  for (int i = 0; i < 25; ++i) {
    auto p = std::make_unique<ui::Panel>(this, "Panel" + std::to_string(i + 1));
    kolory.push_back(ui::Fixed(*p, 24, 24));
    p->BevelOuter = ui::bvNone;
    const KolorRGB c = KoloryDialoguPalety()[static_cast<std::size_t>(i)];
    p->SetColor(Rgb(c.R, c.G, c.B));
    p->OnClick = [this, c](ui::Component*) {
      if (legenda_ != nullptr && k_ >= 1 && k_ <= static_cast<int>(legenda_->PanelK.size()))
        legenda_->PanelK[k_ - 1]->SetColor(Rgb(c.R, c.G, c.B));
      ButtonOK.SetFocus();
    };
    Panele.push_back(std::move(p));
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  ui::Describe(*this, {ui::Item(ui::Grid(5, kolory).Gap(4)), ui::Row{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonUsun}});
}

void TFormPaleta::ButtonOKClick() {
  const StanRysunku& r = e_.Rysunek;
  // P[1 … 20] in record order.
  std::array<std::uint32_t, LiczbaKolorowMapy + 1> p{};
  if (r.PokazPrz) {
    // The sections' colours as the legend shows them.
    for (int j = 1; j <= 16; ++j) {
      const ui::Panel* pole = legenda_ != nullptr ? legenda_->PanelK[j - 1].get() : nullptr;
      p[j] = pole != nullptr && pole->Visible() ? pole->GetColor() : KoloryPrzekrojow()[static_cast<std::size_t>(j - 1)];
    }
  } else {
    SkalaKolorow s = SkalaWbudowana();
    static_cast<void>(CzytajPlikSkali(FolderMapKolorow(e_) + PlikKolo20, s));  // missing: the default stays
    for (int i = 1; i <= LiczbaKolorowMapy; ++i) p[i] = Rgb(s[21 - i].R, s[21 - i].G, s[21 - i].B);
  }
  const auto mapy = Mapy(r);
  // The palette stored for a map shown replaces the default one.
  for (const MapaPalety& m : mapy) {
    if (!m.pokazana) continue;
    std::vector<TKolorMapy> z;
    if (PlikPalety(e_, m.rozszerzenie).CzytajWszystkie(z) == StanPliku::Ok && z.size() >= LiczbaKolorowMapy)
      for (int i = 1; i <= LiczbaKolorowMapy; ++i) p[i] = z[i - 1].Wartosc();
  }
  // The new colour: sections by their number, the other maps from the top.
  if (legenda_ != nullptr && k_ >= 1 && k_ <= LiczbaKolorowMapy)
    p[r.PokazPrz ? k_ : 21 - k_] = legenda_->PanelK[k_ - 1]->GetColor();
  std::vector<TKolorMapy> rekordy;
  for (int i = 1; i <= LiczbaKolorowMapy; ++i) rekordy.push_back(TKolorMapy::Z(p[i]));
  for (const MapaPalety& m : mapy) {
    if (!m.zapisywalna) continue;
    const PlikZadania plik = PlikPalety(e_, m.rozszerzenie);
    if (plik.ZapiszWszystkie(rekordy) != StanPliku::Ok)
      KomunikatEdytora(e_, KomunikatBlad, "Nie można zapisać pliku", plik.Nazwa());
  }
  SetModalResult(ui::mrOk);
}

void TFormPaleta::SpeedButtonUsunClick() {
  if (KomunikatEdytora(e_, KomunikatPytanie, "Usunąć opis kolorów?", "Zostanie domyślny", "Tak", "Nie"))
    for (const MapaPalety& m : Mapy(e_.Rysunek))
      if (m.pokazana) static_cast<void>(PlikPalety(e_, m.rozszerzenie).Usun());  // a missing file is no error
  SetModalResult(ui::mrOk);
}

namespace {

// The dialog as a click on the third box of a material map opens it.
const ui::FormRegistration kRejestracjaPalety{"Tobrin6", "TFormPaleta", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Rysunek.PokazMat = true;
    e.Rysunek.MapaMat = true;
    return std::make_unique<TFormPaleta>(e, nullptr, 3);
  });
}};

}  // namespace

}  // namespace qd6::edytor
