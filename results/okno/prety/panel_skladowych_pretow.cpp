// PanelSklad for the result layers of nodes and bars (the deflections, the
// bar forces, the bar stresses and the reactions) and for the RC
// reinforcement layers of walls, plates and shells. Each button stands for
// one component item of the layer's menu: it takes the item's symbol, is
// down while the item is checked and is offered while the item is; a click
// on it is a click on the item.
#include <array>
#include <string>
#include <utility>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"

namespace qd6::wyniki {

namespace {

// The bar force items in the order of the buttons, with the component
// number each stands for (Ty, Tz, My and Mz exchange theirs in EN axes).
std::array<std::pair<ui::MenuItem*, int>, 8> PozycjeSil(TFormWyniki& f, bool en) {
  return {{{&f.Prety->SilaOsiowa, 1},
           {&f.Prety->SilaTnaca, 2},
           {&f.Prety->SilaTy, en ? 3 : 2},
           {&f.Prety->SilaTz, en ? 2 : 3},
           {&f.Prety->MomSkr, 4},
           {&f.Prety->MomZg, 6},
           {&f.Prety->MomZgy, en ? 6 : 5},
           {&f.Prety->MomZgz, en ? 5 : 6}}};
}

// The reinforcement layer items of B1 to B4 by the model type: a wall's
// two directions and its zones, the shear of a plate's two directions, a
// plate's top and bottom layers; null for a model without them here.
const char* const* PozycjeWarstwZbrojenia(const Wyniki& w) {
  static const char* const tarcza[4] = {"TarczaX", "TarczaY", "StrefyXY", nullptr};
  static const char* const scinanie[4] = {"TarczaX", "TarczaY", nullptr, nullptr};
  static const char* const plyta[4] = {"PlytaGX", "PlytaGY", "PlytaDX", "PlytaDY"};
  static const char* const powloka[4] = {"PlytaGX", "PlytaGY", "PlytaDX", "PlytaDY"};
  const TypModeluZadania t = w.TypModelu();
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (t == TypModeluZadania::Tarcza) return tarcza;
  if (t == TypModeluZadania::Plyta) return m.ScinanieZelb ? scinanie : plyta;
  if (t == TypModeluZadania::Powloka) return m.StanTarczowy ? tarcza : m.StanPlytowy ? powloka : nullptr;
  return nullptr;
}

}  // namespace

ui::MenuItem* PretyOkna::PozycjaPrzyciskuSkladowej(int n) {
  if (n < 1 || n > 10) return nullptr;
  const std::size_t i = static_cast<std::size_t>(n - 1);
  const TWarstwaWynikow& W = w_.Warstwa;
  if (W.Ugiecia) {
    if (w_.NaglowekZadania.TypModelu == TypModeluZadania::OsiowaSymetria) {
      ui::MenuItem* osiowa[3] = {&Okno.MenuUgiec->XYUg, &Okno.MenuUgiec->XUg, &Okno.MenuUgiec->YUg};
      return i < 3 ? osiowa[i] : nullptr;
    }
    return Okno.MenuUgiec->PozycjeSkladowychUgiec()[i];
  }
  if (W.SilyPretow) return i < 8 ? PozycjeSil(Okno, w_.Menu.UkladOsiEN)[i].first : nullptr;
  if (W.NaprezeniaPretow) {
    ui::MenuItem* p[7] = {&NormalneBp, &NormalneBm, &NormalneB, &TnaceB, &TnaceBy, &TnaceBz, &SkrecanieB};
    return i < 7 ? p[i] : nullptr;
  }
  if (W.Reakcje) {
    ui::MenuItem* p[7] = {&Okno.RazemRea, &Okno.ReaX, &Okno.ReaY, &Okno.ReaZ, &Okno.MuX, &Okno.MuY, &Okno.MuZ};
    return i < 7 ? p[i] : nullptr;
  }
  if (W.Rysy) return Okno.PozycjaPrzyciskuRys(i);
  if (W.Zbrojenie && Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) {
    const char* const* n = PozycjeWarstwZbrojenia(w_);
    return n && i < 4 && n[i] ? Okno.Powierzchnie->Zelbet->Pozycja(n[i]) : nullptr;
  }
  return nullptr;
}

void PretyOkna::ZaznaczSkladowaSil() {
  const std::uint8_t s = w_.SkladowaSilPretow;
  bool jest = false;
  for (const auto& [pozycja, numer] : PozycjeSil(Okno, w_.Menu.UkladOsiEN)) {
    const bool ta = !jest && pozycja->Visible() && numer == s;
    pozycja->SetChecked(ta);
    jest = jest || ta;
  }
}

void TFormWyniki::OpiszPanelSkladowychPretow() {
  if (!Powierzchnie) return;
  const Wyniki& w = w_;
  const TWarstwaWynikow& W = w.Warstwa;
  const int t = w.NaglowekZadania.TypModelu;
  // A button no row mentions keeps its caption, state and place; B1 is
  // hidden and every hint cleared first.
  std::array<OpisPrzyciskuSkladowej, 10> B{};
  for (std::size_t i = 0; i < B.size(); ++i) {
    const ui::SpeedButton& b = *Powierzchnie->PrzyciskiSkladowych[i];
    B[i] = {b.Caption(), "", b.Down(), i > 0 && b.Visible()};
  }
  // A button as its item: symbol, check and visibility.
  auto jakPozycja = [](ui::MenuItem& m, std::string podpowiedz = {}) {
    return OpisPrzyciskuSkladowej{m.Caption(), std::move(podpowiedz), m.Checked(), m.Visible()};
  };
  bool pokaz = true;
  if (W.Ugiecia) {
    if (t == 7) {
      B[0] = {"RY", "", MenuUgiec->XYUg.Checked(), true};
      B[1] = {"R", "", MenuUgiec->XUg.Checked(), true};
      B[2] = {"Y", "", MenuUgiec->YUg.Checked(), true};
      for (std::size_t i = 3; i < B.size(); ++i) B[i].widoczny = false;
    } else {
      // The rotations are offered on the map and the isolines only.
      const std::array<ui::MenuItem*, 10> p = MenuUgiec->PozycjeSkladowychUgiec();
      const bool mapa = MenuUgiec->MapaUgiec.Checked() || MenuUgiec->WarstwiceUgiec.Checked();
      for (std::size_t i = 0; i < B.size(); ++i) {
        B[i] = jakPozycja(*p[i]);
        B[i].widoczny = B[i].widoczny && (i < 7 || mapa);
      }
      B[8].kolor = B[9].kolor = ui::clBlue;
      if (t == 9) pokaz = !MenuUgiec->WidokUgiec.Checked();
    }
  } else if (W.SilyPretow) {
    static const char* const hinty[8] = {"Siły osiowe",
                                         "Siły poprzeczne",
                                         "Siły poprzeczne w kierunku y`",
                                         "Siły poprzeczne w kierunku z`",
                                         "Momenty skręcające",
                                         "Momenty gnące",
                                         "Momenty gnące dla osi y`",
                                         "Momenty gnące dla osi z`"};
    static const char* const napisy[8] = {"N", "T", "Ty`", "Tz`", "Ms", "Mg", "My`", "Mz`"};
    const auto p = PozycjeSil(*this, w.Menu.UkladOsiEN);
    for (std::size_t i = 0; i < 8; ++i) {
      B[i] = jakPozycja(*p[i].first, hinty[i]);
      B[i].napis = napisy[i];
    }
    B[8].widoczny = B[9].widoczny = false;
    // Trusses of the plane have the axial force only: no choice to offer.
    pokaz = t > 2;
  } else if (W.NaprezeniaPretow) {
    static const char* const hinty[7] = {"Maksymalne naprężenia w przekroju",
                                         "Minimalne naprężenia w przekroju",
                                         "Naprężenia normalne w przekroju",
                                         "Naprężenia styczne w przekroju",
                                         "Naprężenia styczne w kierunku osi y` przekroju",
                                         "Naprężenia styczne w kierunku osi z` przekroju",
                                         "Naprężenia styczne wywołane skręcaniem"};
    static const char* const napisy[7] = {"n(+)", "n(-)", "n", "t", "ty`", "tz`", "ts"};
    ui::MenuItem* p[7] = {&Prety->NormalneBp, &Prety->NormalneBm, &Prety->NormalneB, &Prety->TnaceB, &Prety->TnaceBy, &Prety->TnaceBz, &Prety->SkrecanieB};
    for (std::size_t i = 0; i < 7; ++i) {
      B[i] = jakPozycja(*p[i], hinty[i]);
      B[i].napis = napisy[i];
    }
    for (std::size_t i = 7; i < B.size(); ++i) B[i].widoczny = false;
    pokaz = t > 2;
  } else if (W.Reakcje) {
    const bool sily = PokazReakcje.Checked(), momenty = PokazUtwierdz.Checked();
    B[0] = jakPozycja(RazemRea);
    B[0].napis = t == 3 ? "XY" : t == 1 || t == 4 ? "XZ" : t == 7 ? "RY" : "XYZ";
    ui::MenuItem* p[6] = {&ReaX, &ReaY, &ReaZ, &MuX, &MuY, &MuZ};
    for (std::size_t k = 0; k < 6; ++k) {
      OpisPrzyciskuSkladowej& b = B[k + 1];
      b.widoczny = p[k]->Visible();
      b.wcisniety = false;
    }
    if (sily) {
      const char* napisy[3] = {t == 7 ? "R" : "RX", t == 7 ? "Y" : "RY", "RZ"};
      const char* hinty[3] = {"Reakcje o osi X", "Reakcje o osi Y", "Reakcje o osi Z"};
      B[0].podpowiedz = "Wszystkie składowe reakcji";
      for (std::size_t k = 0; k < 3; ++k) {
        B[k + 1].napis = napisy[k];
        B[k + 1].podpowiedz = hinty[k];
        B[k + 1].wcisniety = p[k]->Checked();
      }
    }
    if (momenty) {
      const char* napisy[3] = {"MuX", "MuY", "MuZ"};
      for (std::size_t k = 3; k < 6; ++k) {
        B[k + 1].napis = napisy[k - 3];
        B[k + 1].wcisniety = p[k]->Checked();
      }
    }
    if (!sily) {
      const char* hinty[3] = {"Momenty utwierdzenia wokół osi X", "Momenty utwierdzenia wokół osi Y",
                              "Momenty utwierdzenia wokół osi Z"};
      B[0].podpowiedz = "Wszystkie składowe momentów utwierdzenia";
      for (std::size_t k = 3; k < 6; ++k) B[k + 1].podpowiedz = hinty[k - 3];
    }
    for (std::size_t i = 7; i < B.size(); ++i) B[i].widoczny = false;
  } else if (W.Zbrojenie) {
    if (!Prety->OpiszPrzyciskiZbrojenia(B)) return;
  } else if (W.Rysy) {
    if (!Powierzchnie->Rysy) return;
    pokaz = OpiszPrzyciskiRys(B);
  } else {
    return;
  }
  Powierzchnie->UlozPanelSkladowych(B, pokaz);
}

// The rows of the reinforcement layers: captions by the direction code of
// the design data (0 the axes X and Y, 1 radial and circumferential, for
// shells also the elements' axes), a "(*)" after the caption of a layer
// with overloaded zones. A shell in neither state: false, the panel left
// as it is.
bool PretyOkna::OpiszPrzyciskiZbrojenia(std::array<OpisPrzyciskuSkladowej, 10>& B) {
  const Wyniki& w = w_;
  const char* const* nazwy = PozycjeWarstwZbrojenia(w);
  if (!nazwy || !Okno.Powierzchnie || !Okno.Powierzchnie->Zelbet) return false;
  const ZelbetOkna& z = *Okno.Powierzchnie->Zelbet;
  const int kod = w.ZelbetPlyt.AktualneDaneZelb.Biegunowe;
  const auto& znaczniki = w.ZelbetPlyt.WarstwaPrzeciazona;  // bottom X, bottom Y, top X, top Y
  struct Napis {
    const char* napis;
    const char* podpowiedz;
  };
  // Each row's captions, its marks' slots (-1: none) and whether the
  // captions hold for every direction code other than 0.
  const Napis* napisy = nullptr;
  std::array<int, 4> slot{-1, -1, -1, -1};
  static const Napis tarczaXY[3] = {{"X", "Zbrojenie w kierunku X"},
                                    {"Y", "Zbrojenie w kierunku Y"},
                                    {"XY(*)", "Strefy przeciążone stycznie"}};
  static const Napis tarczaRO[3] = {{"R", "Zbrojenie w kierunku promieniowym"},
                                    {"O", "Zbrojenie w kierunku obwodowym"},
                                    {"RO(*)", "Strefy przeciążone stycznie"}};
  static const Napis scinanieXY[2] = {{"X", "Ścinanie dla zbrojenia o kierunku X"},
                                      {"Y", "Ścinanie dla zbrojenia o kierunku Y"}};
  static const Napis plytaXY[4] = {{"gX", "Zbrojenie górne w kierunku X"},
                                   {"gY", "Zbrojenie górne w kierunku Y"},
                                   {"dX", "Zbrojenie dolne w kierunku X"},
                                   {"dY", "Zbrojenie dolne w kierunku Y"}};
  static const Napis plytaRO[4] = {{"gR", "Zbrojenie górne w kierunku promieniowych"},
                                   {"gO", "Zbrojenie górne w kierunku obwodowym"},
                                   {"dR", "Zbrojenie dolne w kierunku promieniowym"},
                                   {"dO", "Zbrojenie dolne w kierunku obwodowym"}};
  // A shell's two faces (+) and (-) in bending; its membrane directions
  // with the axes x` and y` of the elements beside X-Y and R-O.
  static const Napis powlokaXY[4] = {{"(+)X", "Zbrojenie dla strony (+) w kierunku X"},
                                     {"(+)Y", "Zbrojenie dla strony (+) w kierunku Y"},
                                     {"(-)X", "Zbrojenie dla strony (-) w kierunku X"},
                                     {"(-)Y", "Zbrojenie dla strony (-) w kierunku Y"}};
  static const Napis powlokaRO[4] = {{"(+)R", "Zbrojenie dla strony (+) w kierunku promieniowych"},
                                     {"(+)O", "Zbrojenie dla strony (+) w kierunku obwodowym"},
                                     {"(-)R", "Zbrojenie dla stony (-) w kierunku promieniowym"},
                                     {"(-)O", "Zbrojenie dla strony (-) w kierunku obwodowym"}};
  static const Napis powlokaLok[4] = {{"(+)x`", "Zbrojenie dla strony (+) w kierunku osi x`"},
                                      {"(+)y`", "Zbrojenie dla strony (+) w kierunku osi y`"},
                                      {"(-)x`", "Zbrojenie dla stony (-) w kierunku osi x`"},
                                      {"(-)y`", "Zbrojenie dla strony (-) w kierunku osi y`"}};
  static const Napis tarczaPowlokiRO[3] = {{"R", "Zbrojenie w kierunku promieniowych"},
                                           {"O", "Zbrojenie w kierunku obwodowym"},
                                           {"RO", "Strefy przeciążone stycznie"}};
  static const Napis tarczaPowlokiLok[3] = {{"x`", "Zbrojenie w kierunku osi x`"},
                                            {"y`", "Zbrojenie w kierunku osi y`"},
                                            {"x`y`", "Strefy przeciązone stycznie"}};
  if (w.TypModelu() == TypModeluZadania::Powloka) {
    if (w.ZelbetPlyt.Menu.StanTarczowy) {
      napisy = kod == 0 ? tarczaXY : kod == 1 ? tarczaPowlokiRO : tarczaPowlokiLok;
      slot = {0, 1, -1, -1};
    } else {
      napisy = kod == 0 ? powlokaXY : kod == 1 ? powlokaRO : powlokaLok;
      slot = {2, 3, 0, 1};
    }
  } else if (w.TypModelu() == TypModeluZadania::Tarcza) {
    napisy = kod == 0 ? tarczaXY : tarczaRO;
    slot = {0, 1, -1, -1};
  } else if (w.ZelbetPlyt.Menu.ScinanieZelb) {
    // With the radial code the shear keeps the captions of the layers.
    napisy = kod == 0 ? scinanieXY : kod == 1 ? plytaRO : nullptr;
    slot = {0, 1, -1, -1};
  } else {
    napisy = kod == 0 ? plytaXY : kod == 1 ? plytaRO : nullptr;
    slot = {2, 3, 0, 1};
  }
  for (std::size_t i = 0; i < B.size(); ++i) B[i].widoczny = false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!nazwy[i]) continue;
    const ui::MenuItem* p = z.Pozycja(nazwy[i]);
    if (!p) continue;
    OpisPrzyciskuSkladowej& b = B[i];
    b.wcisniety = p->Checked();
    b.widoczny = p->Visible();
    if (!napisy) continue;  // other direction codes keep the captions
    b.napis = napisy[i].napis;
    b.podpowiedz = napisy[i].podpowiedz;
    if (slot[i] >= 0 && znaczniki[static_cast<std::size_t>(slot[i])]) b.napis += "(*)";
  }
  return true;
}

}  // namespace qd6::wyniki
