#pragma once
// The commands that change the whole task's geometry and restart the editor
// on it ("Jednostka /10", "Jednostka *10", "Skalowanie" of the "Współrzędne"
// submenu of the Show menu), and the copy of the task as a 3D frame ("Jako
// Rama3D.." of the "Ogólne" menu), which leaves the task open; the exchange
// of two coordinates of every node ("X --> Y", "X --> Z", "Y --> Z" of the
// same submenu), which keeps the editor on the task.
#include <functional>
#include <string>
#include <vector>

#include "ui/menu.h"

namespace qd6 {
struct Zadanie;
}

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The files of the task folder/baza: baza + "." + any extension, without
// folder.
std::vector<std::string> PlikiZadaniaWFolderze(const std::string& folder, const std::string& baza);
// Every file of the task folder/baza.* copied byte for byte to
// cel/nowa.* (cel ends with the separator).
void KopiujPlikiZadania(const std::string& folder, const std::string& baza, const std::string& cel,
                        const std::string& nowa);
// The load files of a task, each removed when it exists: what a copy of a
// task in the cracked-plate state may not keep.
void UsunPlikiObciazen(const Zadanie& z);

// Multiplies every length of the model by the operation: the node
// coordinates and the reference points of the bars' axes in memory, which
// the close command saves, and, with tolerancja, the pick tolerance.
void PrzeliczWspolrzedne(Edytor& e, const std::function<double(double)>& dzialanie, bool tolerancja);
// The same for what the task keeps only in files: the lines of the CAD
// underlay and the points of the node systems (both rewritten only when
// they exist). False after a damaged file's message.
bool PrzeliczPlikiWspolrzednych(Edytor& e, const std::function<double(double)>& dzialanie);

class ZmianaJednostekOkna {
 public:
  ZmianaJednostekOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem Wspolrzedne;
  ui::MenuItem JednostkaMaleje;
  ui::MenuItem JednostkaRosnie;
  ui::MenuItem Skaluj;
  ui::MenuItem XY1;
  ui::MenuItem XZ1;
  ui::MenuItem YZ1;
  ui::MenuItem JakoRama3D;
  // The factor the dialog of "Skalowanie" shows; 1 from the start.
  double MnoznikWspolrzednych = 1.0;

  void SkalujClick(Edytor& e);
  void JakoRama3DClick(Edytor& e);
  // Asks "Zamienić wsp.A ze wsp.B?" and on "Tak" exchanges coordinates a
  // and b (0 x, 1 y, 2 z) of every node, then brings the rest of the task
  // in line with the mirrored model (DokonczZamianeOsi).
  void ZamienOsie(Edytor& e, int a, int b);
  // Changes the task by the operation, saves it through the close command
  // and restarts the editor on it. When the close command does not save
  // (the user keeps the editor, a write fails) the model in memory goes
  // back and no file of the underlay or node systems is touched.
  void ZmienIUruchomPonownie(Edytor& e, const std::function<double(double)>& dzialanie, bool tolerancja);

 private:
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
