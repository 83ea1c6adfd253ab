// The prompter of the main window: "Pokazuj suflera", the "?" button that
// follows it, key H, and the family switch `Sufler` read at start.
#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/wydruk_listy.h"
#include "editor/porady.h"
#include "platform/instalacja.h"

namespace qd6::edytor {

void TFormDane::PodlaczPorady() {
  SpeedButtonPomoc.SetHint("Sufler");
  // A group of its own: the button stays down while the prompter is on.
  SpeedButtonPomoc.SetGroupIndex(41);
  SpeedButtonPomoc.SetAllowAllUp(true);
  SpeedButtonPomoc.OnClick = [this](ui::Component*) { PokazSufleraClick(); };
  PokazSuflera.OnClick = [this](ui::Component*) { PokazSufleraClick(); };
  PoradyiOpisy.OnClick = [this](ui::Component*) { PokazOknoSuflera(); };
  PoZmianieSuflera(e_, [this](bool wlaczony) {
    PokazSuflera.SetChecked(wlaczony);
    SpeedButtonPomoc.SetDown(wlaczony);
    if (!wlaczony) static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Sufler", false));  // a setting: a failed write keeps the stored one
  });
  MiejscePorad(e_, [this] { return PozycjaOkna; });
  e_.MiejsceDialogow = &PozycjaOkna;
  // A list opened in the middle of a pick gives the pick back when it goes:
  // "Zakończ" shown again, the buttons held as a pick holds them.
  e_.OknoListy = [this, wWyborze = false](bool otwarte) mutable {
    if (otwarte) {
      wWyborze = SpeedButtonZakoncz.Visible();
      KoniecTrybuEdycji(false, false);
      SpeedButtonZakoncz.SetVisible(false);
    } else if (wWyborze) {
      SpeedButtonZakoncz.SetVisible(true);
      KoniecTrybuEdycji(false, true);
    } else {
      KoniecTrybuEdycji(true, true);
    }
  };
  e_.WysokoscSzkicu = [this] { return PanelSzkic.Height(); };
  e_.Sufler.ButtonZamknijKeyPress = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  e_.Sufler.DrukujOpis = [this](const std::string& podpis, const std::vector<std::string>& linie) {
    return DrukujPorade(e_, podpis, linie);
  };
}

void TFormDane::OdlaczPorady() {
  PoZmianieSuflera(e_, nullptr);
  MiejscePorad(e_, nullptr);
  e_.MiejsceDialogow = nullptr;
  e_.OknoListy = nullptr;
  e_.WysokoscSzkicu = nullptr;
  e_.Sufler.ButtonZamknijKeyPress = nullptr;
  e_.Sufler.DrukujOpis = nullptr;
}

void TFormDane::WczytajSuflera() {
  bool wlaczony = false;
  CzytajFlageRejestru(KluczRodziny, "Sufler", wlaczony);
  const bool jest = PrzygotujPorady(e_, platform::DataFolderOf(FolderProgramu), wlaczony);
  PokazSuflera.SetVisible(jest);
  PoradyiOpisy.SetVisible(jest);
  PokazSuflera.SetChecked(wlaczony);
  SpeedButtonPomoc.SetDown(wlaczony);
}

void TFormDane::PokazSufleraClick() {
  // The item toggles; the button follows it, whatever state its own click
  // left it in.
  UstawSuflera(e_, !PokazSuflera.Checked());
}

}  // namespace qd6::edytor
