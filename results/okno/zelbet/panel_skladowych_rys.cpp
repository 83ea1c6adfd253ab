// PanelSklad in the crack layer: with the crack widths on, one button per
// cracked reinforcement layer (its direction as the caption, by the
// direction code of the design data); with the crack pattern, one button
// per cracked face of a plate or a shell. A button is offered only where
// its layer or face has cracks, and the panel only when some layer has.
#include <array>
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/rysy_okna.h"

namespace qd6::wyniki {

namespace {

struct Napis {
  const char* napis;
  const char* podpowiedz;
};

// The crack-width captions of plates (two faces, two directions each) and
// of a shell's bending state, by the direction code; null: the code keeps
// the captions the buttons have.
const Napis* NapisyRozwarcPlyty(bool powloka, int kod) {
  static const Napis plytaXY[4] = {{"gX", "Rozwarcie na górze w kierunku X"},
                                   {"gY", "Rozwarcie na górze w kierunku Y"},
                                   {"dX", "Rozwarcie na dole w kierunku X"},
                                   {"dY", "Rozwarcie na dole w kierunku Y"}};
  static const Napis plytaRO[4] = {{"gR", "Rozwarcie na górze w kierunku promieniowym"},
                                   {"gO", "Rozwarcie na górze w kierunku obwodowym"},
                                   {"dR", "Rozwarcie na dole w kierunku promieniowym"},
                                   {"dO", "Rozwarcie na dole w kierunku obwodowym"}};
  static const Napis powloka0[4] = {{"(+)X", "Rozwarcie po stronie (+) w kierunku X"},
                                    {"(+)Y", "Rozwarcie po stronie (+) w kierunku Y"},
                                    {"(-)X", "Rozwarcie po stronie (-) w kierunku X"},
                                    {"(-)Y", "Rozwarcie po stronie (-) w kierunku Y"}};
  static const Napis powloka1[4] = {{"(+)R", "Rozwarcie po stronie (+) w kierunku promieniowym"},
                                    {"(+)O", "Rozwarcie po stronie (+) w kierunku obwodowym"},
                                    {"(-)R", "Rozwarcie po stronie (-) w kierunku promieniowym"},
                                    {"(-)O", "Rozwarcie po stronie (-) w kierunku obwodowym"}};
  static const Napis powloka2[4] = {{"(+)O", "Rozwarcie po stronie (+) w kierunku osi obwodowym"},
                                    {"(+)Z", "Rozwarcie po stronie (+) w kierunku osi Z"},
                                    {"(-)O", "Rozwarcie po stronie (-) w kierunku obwodowym"},
                                    {"(-)Z", "Rozwarcie po stronie (-) w kierunku osi Z"}};
  static const Napis powloka3[4] = {{"(+)O", "Rozwarcie po stronie (+) w kierunku obwodowym"},
                                    {"(+)T", "Rozwarcie po stronie (+) w kierunku tworzącej"},
                                    {"(-)O", "Rozwarcie po stronie (-) w kierunku obwodowym"},
                                    {"(-)T", "Rozwarcie po stronie (-) w kierunku tworzącej"}};
  if (!powloka) return kod == 0 ? plytaXY : kod == 1 ? plytaRO : nullptr;
  switch (kod) {
    case 0: return powloka0;
    case 1: return powloka1;
    case 2: return powloka2;
    case 3: return powloka3;
    default: return nullptr;
  }
}

// The crack-width captions of a wall, or of a shell's membrane state (the
// shell knows codes 2 and 3 as well).
const Napis* NapisyRozwarcTarczy(bool powloka, int kod) {
  static const Napis XY[2] = {{"X", "Rozwarcie w kierunku X"}, {"Y", "Rozwarcie w kierunku Y"}};
  static const Napis RO[2] = {{"R", "Rozwarcie w kierunku promieniowym"}, {"O", "Rozwarcie w kierunku obwodowym"}};
  static const Napis OZ[2] = {{"O", "Rozwarcie w kierunku obwodowym"}, {"Z", "Rozwarcie w kierunku osi Z"}};
  static const Napis OT[2] = {{"O", "Rozwarcie w kierunku obwodowym"}, {"T", "Rozwarcie w kierunku tworzącej"}};
  if (kod == 0) return XY;
  if (kod == 1) return RO;
  if (!powloka) return nullptr;
  return kod == 2 ? OZ : kod == 3 ? OT : nullptr;
}

// The face and layer items of the crack menu that the four buttons stand
// for: the faces on the crack pattern, the layers on the widths.
std::array<const char*, 4> PozycjeRys(const Wyniki& w) {
  if (w.ZelbetPlyt.MapaRys.Menu.RozwarciaRys) return {"GorneXRys", "GorneYRys", "DolneXRys", "DolneYRys"};
  return {"NaGorze", "NaDole", "DolneXRys", "DolneYRys"};
}

}  // namespace

bool TFormWyniki::OpiszPrzyciskiRys(std::array<OpisPrzyciskuSkladowej, 10>& B) {
  const Wyniki& w = w_;
  if (!Powierzchnie || !Powierzchnie->Rysy) return false;
  const RysyOkna& R = *Powierzchnie->Rysy;
  const TMapaRys& r = w.ZelbetPlyt.MapaRys;
  const TMenuRys& m = r.Menu;
  const TypModeluZadania t = w.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka;
  const int kod = w.ZelbetPlyt.AktualneDaneZelb.Biegunowe;
  // The cracked layers: bottom X, bottom Y, top X, top Y.
  const auto& z = r.WarstwaZarysowana;
  const bool gora = z[2] || z[3], dol = z[0] || z[1];
  for (OpisPrzyciskuSkladowej& b : B) b.widoczny = false;
  const std::array<const char*, 4> pozycje = PozycjeRys(w);
  auto zaznaczona = [&R](const char* nazwa) {
    const ui::MenuItem* p = nazwa ? R.Pozycja(nazwa) : nullptr;
    return p && p->Checked();
  };
  const Napis* napisy = nullptr;
  std::array<bool, 4> widoczne{};
  std::size_t n = 0;
  // A wall, or a shell in its membrane state, has one face.
  const bool tarczowy = t == TypModeluZadania::Tarcza || (powloka && !m.StanPlytowyRys);
  if (m.RozwarciaRys) {
    if (tarczowy) {
      // A wall's two directions are its bottom layers' cracks.
      napisy = NapisyRozwarcTarczy(powloka, kod);
      widoczne = {z[0], z[1], false, false};
      n = 2;
    } else {
      napisy = NapisyRozwarcPlyty(powloka, kod);
      widoczne = {z[2], z[3], z[0], z[1]};
      n = 4;
    }
  } else if (t == TypModeluZadania::Plyta || (powloka && !tarczowy)) {
    static const Napis plyta[2] = {{"Góra", "Rysy na górze płyty"}, {"Dół", "Rysy na dole płyty"}};
    static const Napis strony[2] = {{"Żółta", "Rysy po stronie żółtej (+)"}, {"Zielona", "Rysy po stronie zielonej (-)"}};
    napisy = powloka ? strony : plyta;
    widoczne = {gora, dol, false, false};
    n = 2;
  }
  for (std::size_t i = 0; i < n; ++i) {
    OpisPrzyciskuSkladowej& b = B[i];
    b.widoczny = widoczne[i];
    b.wcisniety = zaznaczona(pozycje[i]);
    if (!napisy) continue;  // other direction codes keep the captions
    b.napis = napisy[i].napis;
    b.podpowiedz = napisy[i].podpowiedz;
  }
  // A wall's second direction is down for either layer of it.
  if (m.RozwarciaRys && t == TypModeluZadania::Tarcza) B[1].wcisniety = zaznaczona("GorneYRys") || zaznaczona("DolneYRys");
  return z[0] || z[1] || z[2] || z[3];
}

ui::MenuItem* TFormWyniki::PozycjaPrzyciskuRys(std::size_t i) {
  if (!Powierzchnie || !Powierzchnie->Rysy || i >= 4) return nullptr;
  const char* nazwa = PozycjeRys(w_)[i];
  return nazwa ? Powierzchnie->Rysy->Pozycja(nazwa) : nullptr;
}

}  // namespace qd6::wyniki
