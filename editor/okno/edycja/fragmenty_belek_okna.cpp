// The window side of two fragment series that the arrows beside "Fragment"
// step through: the plate and its beam types ("Płyta/Belka" of the fragment
// menu), and the one section of a fragment by sections, whose outline the
// panel at the top right of the sketch shows.
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "editor/przekroje/przekroje.h"

namespace qd6::edytor {

namespace {

// The section panel is a square box as wide as the picture box of the
// section display.
constexpr int kBokPaneluPrzekroju = 125;

}  // namespace

void FragmentyOkna::PokazStrzalki(bool pokaz, const std::string& podpowiedz) {
  if (!podpowiedz.empty()) UpDownPrz.SetHint(podpowiedz);
  UpDownPrz.SetVisible(pokaz);
}

void FragmentyOkna::PrzygotujPanelPrzekroju() {
  PanelPrz.BevelOuter = ui::bvNone;
  PanelPrz.SetVisible(false);
  e_.Rysunek.SzerokoscPaneluPrzekroju = 0;
  PaintBoxPrz.SetBounds(0, 0, kBokPaneluPrzekroju, kBokPaneluPrzekroju);
  UlozPanelPrzekroju();
  PaintBoxPrz.OnPaint = [this](ui::Component*) {
    if (!e_.ZarysPrzekroju.empty())
      RysujPrzekrojWOknie(e_, PaintBoxPrz.Canvas(), PaintBoxPrz.Width(), 0, 0, PaintBoxPrz.Height(), false);
  };
}

void FragmentyOkna::UlozPanelPrzekroju() {
  PanelPrz.SetBounds(std::max(okno_.PanelSzkic.Width() - kBokPaneluPrzekroju, 0), 0, kBokPaneluPrzekroju,
                     kBokPaneluPrzekroju);
}

void FragmentyOkna::UkryjPokazPrzekroju() {
  e_.NumerPrzekroju = 0;
  e_.Rysunek.PokazPrz = false;
  if (okno_.PrzekrojeIGrubosci) okno_.PrzekrojeIGrubosci->PokazPrz.SetChecked(false);
}

void FragmentyOkna::PokazPanelPrzekroju(std::int32_t przekroj) {
  TPrzekroj p{};
  if (przekroj < 1 || !OdczytUdany(e_, e_.Pliki().PRZ, e_.Pliki().PRZ.Czytaj(przekroj - 1, p))) {
    PanelPrz.SetVisible(false);
    e_.Rysunek.SzerokoscPaneluPrzekroju = 0;
    return;
  }
  // The section display points at the section shown, at scale 1 and with
  // the list of its bars.
  e_.NumerPrzekroju = przekroj;
  e_.Przekroje.SkalaPrzekroju = 1;
  e_.Przekroje.PretyPrzekroju = PretyPrzekroju(e_, przekroj);
  // Its outline in the panel when the section program drew one.
  const bool zarys = p.MaZarys != 0 && CzytajZarysPrzekroju(e_);
  UlozPanelPrzekroju();
  PanelPrz.SetVisible(zarys);
  e_.Rysunek.SzerokoscPaneluPrzekroju = zarys ? PanelPrz.Width() : 0;
  if (zarys) PaintBoxPrz.Paint();
}

void FragmentyOkna::MenuBelekPlyty() {
  PlytaBelka.Clear();
  PlytaBelka.SetVisible(false);
  podpisyBelek_.clear();
  liczbaBelek_ = 0;
  if (e_.TypModelu() != TypModeluZadania::Plyta || !e_.Pliki().BLP.Istnieje()) return;
  std::vector<TBelkaWPlycie> belki;
  if (!OdczytUdany(e_, e_.Pliki().BLP, e_.Pliki().BLP.CzytajWszystkie(belki))) return;
  podpisyBelek_.push_back("Tylko płyta");
  for (std::size_t k = 0; k < belki.size(); ++k)
    podpisyBelek_.push_back(std::to_string(k + 1) + "." + belki[k].Nazwa.Tekst());
  liczbaBelek_ = static_cast<std::int32_t>(podpisyBelek_.size());
  for (std::size_t i = 0; i < podpisyBelek_.size(); ++i) {
    ui::MenuItem* m = PlytaBelka.Add("PlytaBelka" + std::to_string(i + 1), podpisyBelek_[i]);
    m->SetRadioItem(true);
    m->SetChecked(static_cast<std::int32_t>(i + 1) == biezacaBelka_);
    const std::string podpis = podpisyBelek_[i];
    m->OnClick = [this, podpis](ui::Component*) { WybierzBelkeFragmentu(podpis); };
  }
  PlytaBelka.SetVisible(true);
}

void FragmentyOkna::WybierzBelkeFragmentu(const std::string& podpis) {
  // The number before the "." names beam type k (item k + 1); the plate
  // alone has none.
  std::string t;
  for (char c : podpis)
    if (c != '&') t += c;
  std::int32_t k = 0;
  if (const auto kropka = t.find('.'); kropka != std::string::npos) {
    try {
      k = std::stoi(t.substr(0, kropka));
    } catch (const std::exception&) {
      k = 0;
    }
  }
  biezacaBelka_ = k + 1;
  PokazBelkePlyty();
}

void FragmentyOkna::PokazBelkePlyty() {
  e_.ZbiorWyboru.clear();
  if (!FragmentBelkiPlyty(e_, biezacaBelka_)) {
    KomunikatEdytora(e_, "UWAGA", "Brak elementów do pokazania", "", "OK");
    return;
  }
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu();
  PokazStrzalki(true, "Następna lub poprzednia belka");
  if (biezacaBelka_ >= 1 && biezacaBelka_ <= static_cast<std::int32_t>(podpisyBelek_.size()))
    okno_.SpeedButtonFrag.SetCaption(podpisyBelek_[static_cast<std::size_t>(biezacaBelka_ - 1)]);
}

}  // namespace qd6::edytor
