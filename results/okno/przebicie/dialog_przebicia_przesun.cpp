// The shifting pad of the punching contour (see dialog_przebicia_przesun.h).
#include "results/okno/przebicie/dialog_przebicia_przesun.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {
namespace {
constexpr std::array<double, 4> kKroki{0.001, 0.01, 0.1, 1.0};
}  // namespace

TFormPrzesunW::TFormPrzesunW(Wyniki& w, std::vector<zelbet::PunktKonturu>& kontur, std::vector<int>& wybrane,
                             int& krok, std::function<void()> odswiez)
    : ui::Form("TFormPrzesunW"), w_(w), kontur_(kontur), wybrane_(wybrane), krok_(krok), odswiez_(std::move(odswiez)) {
  SetCaption("Przesuwanie");
  ComboBoxKrok.Style = ui::csDropDownList;
  ComboBoxKrok.SetHint("Przyrost współrzędnych");
  for (const char* t : {"0,001m", "0,01 m", "0,1 m", "1 m"}) ComboBoxKrok.Items().Add(t);
  ComboBoxKrok.OnChange = [this](ui::Component*) {
    const int i = ComboBoxKrok.ItemIndex();
    if (i >= 0 && i < static_cast<int>(kKroki.size())) Krok_ = kKroki[static_cast<std::size_t>(i)];
  };
  // The eight directions, round the middle of a 3 × 3 grid.
  struct Kierunek {
    ui::SpeedButton* b;
    int kx, ky;
    const char* strzalka;
  };
  for (const Kierunek& k : {Kierunek{&SpeedButtonP, 1, 0, "→"}, Kierunek{&SpeedButtonL, -1, 0, "←"},
                            Kierunek{&SpeedButtonG, 0, 1, "↑"}, Kierunek{&SpeedButtonD, 0, -1, "↓"},
                            Kierunek{&SpeedButtonPG, 1, 1, "↗"}, Kierunek{&SpeedButtonLG, -1, 1, "↖"},
                            Kierunek{&SpeedButtonLD, -1, -1, "↙"}, Kierunek{&SpeedButtonPD, 1, -1, "↘"}}) {
    k.b->SetCaption(k.strzalka);
    k.b->OnClick = [this, kx = k.kx, ky = k.ky](ui::Component*) { Przesun(kx, ky); };
  }
  ButtonKoniec.SetCaption("Koniec");
  ButtonKoniec.SetHint("Koniec przesuwania węzłów");
  ButtonWybor.SetCaption("Wybor");
  ButtonWybor.SetHint("Wybór kolejnych węzłów");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ui::Describe(*this, {
      ui::Chars(ComboBoxKrok, 8),
      ui::Row{ui::Grid(3, {&SpeedButtonLG, &SpeedButtonG, &SpeedButtonPG, &SpeedButtonL, ui::Empty(), &SpeedButtonP,
                           &SpeedButtonLD, &SpeedButtonD, &SpeedButtonPD})
                  .Gap(2),
              ui::Column{&ButtonKoniec, &ButtonWybor, &SpeedButtonHelp}},
  });
  auto zapiszKrok = [this] { krok_ = std::max(0, ComboBoxKrok.ItemIndex()); };
  ButtonKoniec.OnClick = [this, zapiszKrok](ui::Component*) {
    zapiszKrok();
    KolejneWezly = false;
    SetModalResult(ui::mrOk);
  };
  ButtonWybor.OnClick = [this, zapiszKrok](ui::Component*) {
    wybrane_.clear();
    if (odswiez_) odswiez_();
    zapiszKrok();
    KolejneWezly = true;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Przesuwanie węzłów"); };
  ButtonKoniec.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Przesuwanie węzłów"); });
  };
  OnActivate = [this](ui::Component*) {
    const int i = std::clamp(krok_, 0, static_cast<int>(kKroki.size()) - 1);
    ComboBoxKrok.SetItemIndex(i);
    Krok_ = kKroki[static_cast<std::size_t>(i)];
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przesuwanie węzłów");
    ButtonKoniec.SetFocus();
  };
}

void TFormPrzesunW::Przesun(int kx, int ky) {
  for (int i : wybrane_) {
    if (i < 0 || static_cast<std::size_t>(i) >= kontur_.size()) continue;
    kontur_[static_cast<std::size_t>(i)].x += kx * Krok_;
    kontur_[static_cast<std::size_t>(i)].y += ky * Krok_;
  }
  if (kontur_.size() == static_cast<std::size_t>(zelbet::PunktowKonturu + 1)) {
    kontur_[zelbet::PunktowKonturu].x = kontur_[0].x;
    kontur_[zelbet::PunktowKonturu].y = kontur_[0].y;
  }
  if (odswiez_) odswiez_();
  ButtonKoniec.SetFocus();
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanPrzesuwuKonturu {
  Wyniki w;
  std::vector<zelbet::PunktKonturu> kontur;
  std::vector<int> wybrane;
  int krok = 1;
};

const ui::FormRegistration kRejestracjaPrzesuwuKonturu{"Varnel6", "TFormPrzesunW", [] {
  return ui::MakeSample<StanPrzesuwuKonturu>([](StanPrzesuwuKonturu& s) {
    return std::make_unique<TFormPrzesunW>(s.w, s.kontur, s.wybrane, s.krok, nullptr);
  });
}};

}  // namespace
}  // namespace qd6::wyniki
