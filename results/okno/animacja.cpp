// "Animacja" of the deflection menu: the deformed shape (in dynamics the
// mode shape) swings over the undeformed model while the item is checked;
// the view controls stay disabled until it is unchecked.
#include "results/okno/animacja.h"

#include "komunikaty/komunikat_sufler.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

TFormAnima::TFormAnima(Wyniki& w, TFormWyniki& glowne) : Form("TFormAnima"), w_(w), glowne_(glowne) {
  Timer1.SetInterval(25);
  Timer1.OnTimer = [this](ui::Component*) { Timer1Timer(); };
}

TFormAnima::~TFormAnima() { FormDestroy(); }

void TFormAnima::FormDestroy() {
  Timer1.SetEnabled(false);
  Timer1.OnTimer = nullptr;
}

void TFormAnima::Timer1Timer() {
  RysujKlatkeAnimacji(w_, Animacja, glowne_.PokazIkonyPodpor.Checked(), glowne_.PaintBoxSzkic.Canvas());
}

void TFormWyniki::PodlaczAnimacje() {
  Animacja = MenuUgiec->PopupMenuUgiecia.Add("Animacja", "Animacja");
  Animacja->SetVisible(false);
  Animacja->OnClick = [this](ui::Component*) { AnimacjaClick(); };
}

void TFormWyniki::AnimacjaClick() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Animacja");
  Animacja->SetChecked(!Animacja->Checked());
  if (Animacja->Checked()) {
    MenuUgiec->WidokUgiec.SetChecked(true);
    w_.WarstwyPretow.Pokaz.WidokUgiec = true;
    PanelSklad.SetVisible(false);
    UruchomAnimacje();
    return;
  }
  PanelSklad.SetVisible(true);
  for (ui::Control* k : std::initializer_list<ui::Control*>{&SpeedButtonPokaz, &SpeedButtonRys, &SpeedButtonOsie,
                                                            &SpeedButtonFragment, &UpDownPrz, &SpeedButtonZoom})
    k->SetEnabled(true);
  FormAnima.reset();
  PaintBoxSzkicPaint();
}

void TFormWyniki::UruchomAnimacje() {
  for (ui::Control* k : std::initializer_list<ui::Control*>{&SpeedButtonPokaz, &SpeedButtonRys, &SpeedButtonOsie,
                                                            &SpeedButtonFragment, &UpDownPrz, &SpeedButtonZoom})
    k->SetEnabled(false);
  // The still picture under the frames shows no support icons; the frames
  // mark the supports themselves.
  if (PokazIkonyPodpor.Checked()) {
    PokazIkonyPodpor.SetChecked(false);
    w_.Rysunek.Pokaz.PokazIkonyPodpor = false;
    PaintBoxSzkicPaint();
    PokazIkonyPodpor.SetChecked(true);
    w_.Rysunek.Pokaz.PokazIkonyPodpor = true;
  }
  if (!FormAnima) FormAnima = std::make_unique<TFormAnima>(w_, *this);
  PrzygotujAnimacje(w_, FormAnima->Animacja);
  FormAnima->Timer1Timer();
}

// Leaving the animation running when the deflection layer is entered again
// would draw frames over the new picture.
void TFormWyniki::ZatrzymajAnimacje() {
  if (Animacja && Animacja->Checked()) AnimacjaClick();
}

}  // namespace qd6::wyniki
