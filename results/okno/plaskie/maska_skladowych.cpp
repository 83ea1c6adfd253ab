// The component mask of the read-outs from the check marks of the result
// menus: each checked component item marks the bytes it stands for.
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/plaskie/maska_skladowych.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

namespace {

struct Pozycja {
  ui::MenuItem* pozycja;
  std::initializer_list<int> bajty;
};

void Dodaj(MaskaSkladowych& m, std::initializer_list<Pozycja> pozycje) {
  for (const Pozycja& p : pozycje)
    if (p.pozycja && p.pozycja->Checked())
      for (int b : p.bajty) m[static_cast<std::size_t>(b)] = 1;
}

// The item of a surface menu by its name (null when the menu has none).
ui::MenuItem* ZMaskaSkladowych(const MenuWarstwyPlaskiej& menu, const char* nazwa) { return menu.Pozycja(nazwa); }

}  // namespace

MaskaSkladowych MaskaSkladowychMenu(const Wyniki& w, TFormWyniki& f) {
  MaskaSkladowych m{};
  const TWarstwaWynikow& t = w.Warstwa;
  if (t.Ugiecia)
    Dodaj(m, {{&f.MenuUgiec->XYZUg, {0, 1, 2}}, {&f.MenuUgiec->XYUg, {0, 1}}, {&f.MenuUgiec->YZUg, {1, 2}}, {&f.MenuUgiec->ZXUg, {0, 2}}, {&f.MenuUgiec->XUg, {0}},
              {&f.MenuUgiec->YUg, {1}}, {&f.MenuUgiec->ZUg, {2}}, {&f.MenuUgiec->XxUg, {3}}, {&f.MenuUgiec->YyUg, {4}}, {&f.MenuUgiec->ZzUg, {5}}});
  if (t.SilyPretow) {
    Dodaj(m, {{&f.Prety->SilaOsiowa, {0}}, {&f.Prety->SilaTnaca, {1}}, {&f.Prety->SilaTy, {1}}, {&f.Prety->SilaTz, {2}}, {&f.Prety->MomSkr, {3}},
              {&f.Prety->MomZg, {5}}, {&f.Prety->MomZgy, {4}}, {&f.Prety->MomZgz, {5}}});
    m[11] = 2;
  }
  if (t.NaprezeniaPretow) {
    Dodaj(m, {{&f.Prety->NormalneBp, {0}}, {&f.Prety->NormalneBm, {1}}, {&f.Prety->NormalneB, {0}}, {&f.Prety->TnaceB, {2}}, {&f.Prety->TnaceBy, {2}},
              {&f.Prety->TnaceBz, {3}}, {&f.Prety->SkrecanieB, {4}}});
    m[11] = 2;
  }
  if (t.Reakcje) {
    // Forces, or with the fixing moments shown the three moments.
    const int o = f.PokazReakcje.Checked() ? 0 : 3;
    Dodaj(m, {{&f.RazemRea, {o, o + 1, o + 2}}, {&f.ReaX, {o}}, {&f.ReaY, {o + 1}}, {&f.ReaZ, {o + 2}}});
  }
  if (!f.Powierzchnie) return m;
  const PowierzchnieOkna& p = *f.Powierzchnie;
  if (t.MomentyPlyt)
    Dodaj(m, {{ZMaskaSkladowych(p.Mom, "momX"), {0}}, {ZMaskaSkladowych(p.Mom, "momY"), {1}}, {ZMaskaSkladowych(p.Mom, "momS"), {2}}, {ZMaskaSkladowych(p.Mom, "mom1"), {3}},
              {ZMaskaSkladowych(p.Mom, "mom2"), {4}}});
  if (t.SilyPoprzeczne) Dodaj(m, {{ZMaskaSkladowych(p.Tnace, "qXT"), {0}}, {ZMaskaSkladowych(p.Tnace, "qYT"), {1}}});
  if (t.SilyTarczowe)
    Dodaj(m, {{ZMaskaSkladowych(p.Tar, "nxTar"), {0}}, {ZMaskaSkladowych(p.Tar, "nyTar"), {1}}, {ZMaskaSkladowych(p.Tar, "nxyTar"), {2}}, {ZMaskaSkladowych(p.Tar, "n1Tar"), {3}},
              {ZMaskaSkladowych(p.Tar, "n2Tar"), {4}}});
  if (t.NaprezeniaPowierzchni)
    Dodaj(m, {{ZMaskaSkladowych(p.Sig, "sigmaX"), {0}}, {ZMaskaSkladowych(p.Sig, "sigmaY"), {1}}, {ZMaskaSkladowych(p.Sig, "sigmaZ"), {2}}, {ZMaskaSkladowych(p.Sig, "tauXY"), {3}},
              {ZMaskaSkladowych(p.Sig, "sigma1"), {4}}, {ZMaskaSkladowych(p.Sig, "sigma2"), {5}}, {ZMaskaSkladowych(p.Sig, "tauMax"), {7}}, {ZMaskaSkladowych(p.Sig, "Reduk"), {8}}});
  return m;
}

}  // namespace qd6::wyniki
