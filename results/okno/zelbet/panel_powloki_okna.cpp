#include "results/okno/zelbet/panel_powloki_okna.h"

#include <algorithm>
#include <vector>

#include "common/rekordy_modelu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/menu.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

PowlokaZelbetuOkna::PowlokaZelbetuOkna(Wyniki& w, TFormWyniki& okno, ZelbetOkna& zelbet)
    : w_(w),
      Okno(okno),
      Zelbet(zelbet),
      PanelPowloka(&okno.PanelSzkic, "PanelPowloka"),
      SpeedButtonStP(&PanelPowloka, "SpeedButtonStP"),
      SpeedButtonStT(&PanelPowloka, "SpeedButtonStT") {
  PanelPowloka.SetVisible(false);
  SpeedButtonStP.SetCaption("Plyta");
  SpeedButtonStT.SetCaption("Tarcza");
  // The two states side by side, each as wide as its caption needs.
  ui::Row stany{ui::Item(&SpeedButtonStP).MinWidth(31).Height(24), ui::Item(&SpeedButtonStT).MinWidth(31).Height(24)};
  stany.Gap(1).Margin(1);
  const ui::TSize r = ui::Measure(stany);
  PanelPowloka.SetWidth(r.cx);
  PanelPowloka.SetHeight(r.cy);
  ui::Arrange(stany, ui::Bounds(0, 0, r.cx, r.cy));
  for (ui::SpeedButton* b : {&SpeedButtonStP, &SpeedButtonStT}) {
    b->SetGroupIndex(7);
    b->SetAllowAllUp(true);
    const bool zginanie = b == &SpeedButtonStP;
    b->OnClick = [this, zginanie](ui::Component*) {
      if (w_.Warstwa.Zbrojenie) StanPowlokiClick(zginanie);
      Uloz();
    };
  }
  StanPlytowy = Zelbet.Menu.Dodaj(nullptr, "StanPlytowy", "Stan zgięciowy", 9);
  StanTarczowy = Zelbet.Menu.Dodaj(nullptr, "StanTarczowy", "Stan tarczowy", 9);
  StanPlytowy->OnClick = [this](ui::Component*) { StanPowlokiClick(true); };
  StanTarczowy->OnClick = [this](ui::Component*) { StanPowlokiClick(false); };
}

void PowlokaZelbetuOkna::StanPowlokiClick(bool zginanie) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  m.StanPlytowy = zginanie;
  m.StanTarczowy = !zginanie;
  // The layer takes the state's values of the shell's records.
  std::vector<TZbrojeniePowloki> zb3;
  if (w_.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3) == StanPliku::Ok) {
    s.ZbrojenieWPunktach.assign(static_cast<std::size_t>(std::max(0, w_.LiczbaPlaskich())), TZbrojeniePlyty{});
    for (std::size_t i = 0; i < zb3.size() && i < s.ZbrojenieWPunktach.size(); ++i)
      s.ZbrojenieWPunktach[i] = RekordStanuPowloki(zb3[i], zginanie);
  }
  UstawFlagiWarstwZbrojenia(w_);
  if (!zginanie) {
    // The membrane state shows a direction that has steel, and the
    // required steel where none is provided.
    m.TarczaX = s.WarstwaNiezbedna[0];
    m.TarczaY = !m.TarczaX;
    m.PlytaDX = m.PlytaDY = m.PlytaGX = m.PlytaGY = m.StrefyXY = false;
    if (!s.WarstwaZadana[0] && !s.WarstwaZadana[1]) {
      m.NiezbedneZbr = true;
      m.ZadaneZbr = m.DodaneZbr = m.DoSiatki = false;
    }
  } else if (!m.PlytaDX && !m.PlytaDY && !m.PlytaGX && !m.PlytaGY) {
    // The bending state draws the bottom X layer when no face layer is
    // chosen: that layer is ticked.
    m.TarczaX = m.TarczaY = m.StrefyXY = false;
    m.PlytaDX = true;
  }
  Zelbet.ZaznaczMenu();
  Okno.OpiszWariant();
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszPanelSkladowychPretow();
}

void PowlokaZelbetuOkna::Uloz() {
  const TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
  StanPlytowy->SetVisible(powloka);
  StanTarczowy->SetVisible(powloka);
  StanPlytowy->SetChecked(m.StanPlytowy);
  StanTarczowy->SetChecked(m.StanTarczowy);
  // The ticked state's button down in red, the other in blue.
  SpeedButtonStP.SetDown(m.StanPlytowy);
  SpeedButtonStT.SetDown(m.StanTarczowy);
  SpeedButtonStP.GetFont().Color = m.StanPlytowy ? ui::clRed : ui::clBlue;
  SpeedButtonStT.GetFont().Color = m.StanTarczowy ? ui::clRed : ui::clBlue;
  const ui::Panel& S = Okno.PanelSklad;
  const bool pokaz = S.Visible() && powloka && w_.NaglowekZadania.TylkoTarcza == 0 && w_.Warstwa.Zbrojenie &&
                     !w_.Rysunek.WyborWToku;
  if (pokaz) {
    // At the component panel's left, 4 pixels under it; moved left as far
    // as the picture's edge needs when its captions make it the wider.
    PanelPowloka.SetLeft(std::max(0, std::min(S.Left(), Okno.PanelSzkic.Width() - PanelPowloka.Width())));
    PanelPowloka.SetTop(S.Top() + S.Height() + 4);
  }
  PanelPowloka.SetVisible(pokaz);
}

}  // namespace qd6::wyniki
