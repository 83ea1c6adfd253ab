#pragma once
// What the window tests of member design share: the results window opened
// on a solved task and the clicks on its picture.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "common/plik_zadania.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/okno/okno_wynikow.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {

// The results window on the solved task "Test" of the fixture's folder.
inline std::unique_ptr<TFormWyniki> OtworzOkno(const std::filesystem::path& folder) {
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder / "Test").string()});
  f->SetVisible(true);
  // The frames lie in the XZ plane: the view on it.
  f->SpeedButtonXZ.Click();
  // The steel profile base and the calculator library lie in the built
  // program folder.
  platform::SetProgramFolder(QD6_BIN_DIR);
  return f;
}

inline ui::RecordingCanvas& Rysunek(TFormWyniki& f) { return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()); }

// A left click at the middle of bar n on the picture.
inline void KliknijPret(TFormWyniki& f, std::int32_t n) {
  const Wyniki& w = Stan();
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
  const ui::TPoint a = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
  const ui::TPoint b = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
  const int x = (a.X + b.X) / 2, y = (a.Y + b.Y) / 2;
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x, y);
}

// "Wymiar" clicked, bars 1 and 2 of the beam picked and the pick ended.
inline void WymiarujPretyJedenIDwa(TFormWyniki& f) {
  f.SpeedButtonWymiar.Click();
  KliknijPret(f, 1);
  KliknijPret(f, 2);
  f.SpeedButtonZakoncz.Click();
}

// The place records of the last hand-off to the RC member calculator, as
// the task folder holds them.
inline StanPliku CzytajDaneMiejscBelki(const std::filesystem::path& folder, std::vector<zelbet::TDaneMiejsca>& m) {
  return PlikZadania(zelbet::SciezkaPrzekazania(folder.string(), zelbet::PlikDanychMiejsc), sizeof(zelbet::TDaneMiejsca))
      .CzytajWszystkie(m);
}

// A left click on node n on the picture.
inline void KliknijWezel(TFormWyniki& f, std::int32_t n) {
  const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
}

// "Pełna lista" of the designed place asked for in the results window; the
// lines of the summary window it opens land in `raport`.
template <class Akcje>
void PelnaListaMiejsca(TFormWyniki& f, Akcje& akcje, std::vector<std::string>& raport) {
  akcje["TFormListaSt"] = [&raport](ui::Form& forma) {
    raport = Stan().BuforListy.Linie;
    forma.SetModalResult(ui::mrOk);
  };
  f.SpeedButtonWymiar.Click();
  f.MenuWym.PelnaListaZbb.Click();
}

inline bool Narysowano(TFormWyniki& f, const std::string& tekst) { return Rysunek(f).FindText(tekst) != nullptr; }

}  // namespace qd6::wyniki::testy
