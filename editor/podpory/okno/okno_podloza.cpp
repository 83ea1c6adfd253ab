#include "editor/podpory/okno/okno_podloza.h"

#include <cmath>
#include <map>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/podpory/okno/dialog_podloza.h"
#include "editor/podpory/podloze_pretow.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

// Bars lie on the three-stiffness subgrade in a space frame, and in a shell
// model made of bars only.
bool PretyNaPodlozu(Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  return e.LiczbaPretow() > 0 && (t == TypModeluZadania::Rama3D || (t == TypModeluZadania::Powloka &&
                                                                     e.Naglowek().LiczbaPlaskich == 0 &&
                                                                     !e.Naglowek().TylkoTarcza));
}

}  // namespace

OknoPodloza::OknoPodloza(TFormDane& okno)
    : PopupMenuGrunt(&okno, "PopupMenuGrunt"), Winklera(&PopupMenuGrunt, "Winklera", "Winklera.."), okno_(okno) {
  okno_.SpeedButtonPodloze.OnClick = [this](ui::Component*) {
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuGrunt.Popup(p.X, p.Y);
  };
  PopupMenuGrunt.OnPopup = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    const std::uint8_t rodzaj = e.Naglowek().RodzajPodloza;
    Winklera.SetVisible(PretyNaPodlozu(e) && (rodzaj == 0 || rodzaj == 3));
  };
  Winklera.OnClick = [this](ui::Component*) { ZadajPodlozeWinklera(); };
}

void OknoPodloza::ZadajPodlozeWinklera() {
  Edytor& e = StanEdytora();
  okno_.KoniecTrybuEdycji(false, false);
  if (!PretyNaPodlozu(e)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  DanePodlozaPretow d;
  bool ok = false;
  {
    TFormWinkler3R f(TPodloze{}, false);
    f.SetLeft(okno_.PozycjaOkna.X);
    f.SetTop(okno_.PozycjaOkna.Y);
    ok = f.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {f.Left(), f.Top()};
    if (ok) d = f.Dane();
  }
  const std::uint8_t numer = ok ? ZadajPodlozePretow(e, d) : 0;
  if (numer == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  std::vector<TPodloze> tgr;
  CzytajRekordy(e.Pliki().TGR, tgr);
  const std::string opis = numer <= tgr.size() ? tgr[numer - 1].Opis.Tekst() : std::string();
  const double maks = d.MaksymalnaDlugosc;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Podłoże Winklera C=" + opis, [this, &e, numer, maks] {
    const std::vector<std::int32_t> prety = e.ZbiorWyboru;
    if (prety.empty()) return;
    PrzypiszPodlozePretom(e, numer, prety);
    PodzielDlugiePrety(e, prety, maks);
    okno_.Przerysuj();
  });
}

void OknoPodloza::PodzielDlugiePrety(Edytor& e, const std::vector<std::int32_t>& prety, double maks) {
  if (!(maks > 0)) return;
  TNaglowekZadania& h = e.Naglowek();
  const float minimalna = h.DlugoscMinimalna;
  h.DlugoscMinimalna = static_cast<float>(maks / 3);
  const std::vector<std::int32_t> wybor = e.ZbiorWyboru;
  const std::int32_t czesci = e.Edycja.LiczbaCzesci;
  // Bars cut into the same number of pieces are cut by one command: one
  // undo step for each number.
  std::map<int, std::vector<std::int32_t>> wgLiczbyCzesci;
  for (std::int32_t p : prety) {
    if (p < 1 || p > e.LiczbaPretow()) continue;
    const TPret& b = e.ElementyPretowe[p - 1];
    if (b.Wezel1 <= 0) continue;
    const TWezel& a = e.WspolrzedneWezlow[b.Wezel1 - 1];
    const TWezel& c = e.WspolrzedneWezlow[b.Wezel2 - 1];
    const double L = std::sqrt((c.x - a.x) * (c.x - a.x) + (c.y - a.y) * (c.y - a.y) + (c.z - a.z) * (c.z - a.z));
    const int k = static_cast<int>(std::ceil(L / maks - 1e-9));
    if (k > 1) wgLiczbyCzesci[k].push_back(p);
  }
  for (const auto& [k, grupa] : wgLiczbyCzesci) {
    e.ZbiorWyboru = grupa;
    e.Edycja.LiczbaCzesci = k;
    PodzielPrety(e);
  }
  e.Edycja.LiczbaCzesci = czesci;
  e.ZbiorWyboru = wybor;
  h.DlugoscMinimalna = minimalna;
  ZapiszNaglowekZadania();
}

}  // namespace qd6::edytor
