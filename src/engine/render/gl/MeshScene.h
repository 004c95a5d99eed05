#pragma once
// The renderer's own record of every drawn mesh renderer of one engine, kept between frames
// so that a frame's drawing preparation costs what changed, not what is there. A renderer
// joins when it is enabled on an active object and leaves when it is disabled, deactivated or
// destroyed; its setters, a move of its transform (or of one above it) and a change of its
// mesh or of one of its materials mark its record to be worked out again. Update (once a
// frame, before drawing) redoes the marked records: world placement, view sphere, winding,
// batch keys and the ready instances of its draws. The hot parts (spheres) lie in dense
// arrays that each camera's batcher runs through without touching the game's objects.
// No OpenGL.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/gl/MeshBatcher.h"

namespace engine {

class Engine;
class Mesh;
class MeshRenderer;

class MeshScene : public Subsystem, public TransformWatcher {
 public:
  static constexpr uint32_t kNone = ~uint32_t{0};

  // What a blob shadow is worked out from: the mesh's bounds placed in the world (the centre
  // and the three half-axes), and whether the record casts one at all.
  struct Footprint {
    Vec3 centre{0};
    bool casts = false;
    Vec3 axes[3] = {Vec3(0), Vec3(0), Vec3(0)};
  };
  // A draw of a drawn record in the scene's order (see order()), beside its instance.
  struct Placed {
    uint64_t high, low;  // as MeshDraw
    const Mesh* mesh;
    uint32_t slot;
    int16_t subMesh;
    bool detailed;  // opaque, and its mesh has coarser versions (listed in detailed())
  };
  // A record's first cache line holds all that a move of its transform needs, so that the
  // frame's moved records cost it as few cold lines as can be.
  struct alignas(64) Record {
    const Transform* transform = nullptr;
    Bounds bounds;                     // of its mesh
    uint32_t firstPlace = kNone;       // its first draw's place in order(), while it is drawn
    uint32_t nextOnTransform = kNone;  // another record on the same transform
    uint16_t places = 0;               // how many draws it has in order()
    bool marked = false;               // in the list to work out again
    bool restyled = false;             // more than its placement changed since
    bool drawn = false;                // has a mesh with faces
    bool casts = false;                // casts a blob shadow
    bool flat = false;                 // the first material is see-through or unlit
    bool mirrored = false;
    // The rest, for when more than the placement changes.
    const MeshRenderer* renderer = nullptr;  // null: a free slot
    const Mesh* mesh = nullptr;
    uint64_t order = 0;  // the renderer's attach order: ties keep it
    // Its draws as worked out (their instances placed where the record was last restyled or
    // the order last made; a move writes only the instances in orderInstances()).
    std::vector<MeshDraw> draws;
    std::vector<uint32_t> placedAt;  // each draw's place in order()
    std::vector<const void*> uses;   // the mesh and materials it was worked out from

    // Calls `f` with each of its places in order(); a record of one draw has it in its first
    // line, so placedAt (in the second) is read only for more.
    template <class F>
    void ForEachPlace(F f) const {
      if (places == 1) {
        f(firstPlace);
        return;
      }
      for (uint32_t at : placedAt) f(at);
    }
  };

  MeshScene();
  ~MeshScene() override;
  MeshScene(const MeshScene&) = delete;
  MeshScene& operator=(const MeshScene&) = delete;

  // For MeshRenderer: joining (returns the slot), leaving, and a change of its own.
  uint32_t Add(const MeshRenderer& renderer);
  void Remove(uint32_t slot);
  void Changed(uint32_t slot);
  void Moved(uint32_t id) override;

  // Works out again what changed since the last Update.
  void Update();

  // Never the same for two scenes (a batcher that saw another one starts afresh).
  uint64_t id() const { return id_; }
  // Counts Updates; records changed in the last one are changed() and have changedAt == stamp.
  uint64_t stamp() const { return stamp_; }
  // Rises when a record joins or leaves or its draws or their keys change.
  uint64_t layout() const { return layout_; }
  size_t slots() const { return records_.size(); }
  const Record& record(uint32_t slot) const { return records_[slot]; }
  // Per slot: the view sphere (centre, radius) of a drawn record; radius < 0 for the others.
  const std::vector<Vec4>& spheres() const { return spheres_; }
  const std::vector<uint64_t>& changedAt() const { return changedAt_; }
  // Per slot, dense, so the shadows look at no record.
  const std::vector<Footprint>& footprints() const { return footprints_; }
  const std::vector<uint32_t>& changed() const { return changed_; }
  // The places in order() whose instance the last Update wrote (while the order held).
  const std::vector<uint32_t>& changedPlaces() const { return changedPlaces_; }
  // Every draw of a drawn record, and its instance: the opaque ones in batch order, then
  // (from transparentFrom on) the see-through ones in join order. Dense, so a view runs
  // through them without looking at the records.
  const std::vector<Placed>& order() const { return order_; }
  const std::vector<MeshInstance>& orderInstances() const { return orderInstances_; }
  size_t transparentFrom() const { return transparentFrom_; }
  // The places in order() of opaque draws whose mesh has coarser versions.
  const std::vector<uint32_t>& detailed() const { return detailed_; }
  int renderers() const { return renderers_; }  // live records with a mesh
  int drawnRecords() const { return drawn_; }

 private:
  // A mesh or material some records were worked out from, with the revision they saw.
  struct Use {
    unsigned revision = 0;
    bool material = false;
    std::vector<uint32_t> users;
  };
  // `restyled`: more than the placement changed.
  void Mark(uint32_t slot, bool restyled);
  void Refresh(uint32_t slot);
  // Only the placement changed: true when that was all there was to do.
  bool Replace(Record& r, uint32_t slot);
  void Note(const void* thing, unsigned revision, bool material, uint32_t slot);
  void Forget(Record& r, uint32_t slot);
  void Unlink(Record& r, uint32_t slot);
  // Marks the users of every mesh or material that changed since the last look.
  void LookAtUses();
  void SortDraws();
  // Reads the memory the marked records' refresh will need, in one tight pass (see Touch).
  void TouchMarked() const;
  mutable unsigned touched_ = 0;  // what the reads added up to, so that they are not left out
  // footprints_[slot] from the record placed at `model`.
  void Tread(const Record& r, uint32_t slot, const Mat4& model);
  // Writes `model` into the record's instances in orderInstances_ while the order holds.
  void PlaceModel(const Record& r, const Mat4& model);

  uint64_t id_;
  uint64_t stamp_ = 0;
  uint64_t layout_ = 1;
  uint64_t sortedLayout_ = 0;
  unsigned materialsSeen_ = 0, meshesSeen_ = 0;
  std::vector<Record> records_;
  std::vector<Vec4> spheres_;
  std::vector<uint64_t> changedAt_;
  std::vector<Footprint> footprints_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> marked_;
  std::vector<uint32_t> changed_;
  std::vector<uint32_t> changedPlaces_;
  std::unordered_map<const void*, Use> uses_;
  // Writes a record's instances into orderInstances_ while the order holds.
  void Place(const Record& r);

  std::vector<Placed> order_;
  std::vector<MeshInstance> orderInstances_;
  size_t transparentFrom_ = 0;
  std::vector<uint32_t> detailed_;
  int renderers_ = 0;
  int drawn_ = 0;
};

}  // namespace engine
