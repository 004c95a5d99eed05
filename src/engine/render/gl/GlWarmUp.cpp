/*
 * Builds a private engine holding small sample objects and lets a caller pick which one is active,
 * while also collecting meshes and textures in a waiting list. The sample scene is made on the
 * first Sample() call and reused; later calls only change which object is active. Build and Sample
 * both make the private engine current while they work and then hand the role back to the engine
 * that had it, so the game's own scene is undisturbed. The waiting list is independent of the
 * samples: QueueScene feeds it through the two Queue overloads, and whoever drains it does so
 * through waiting().
 */
#include "engine/render/gl/GlWarmUp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The values index sampleObjects_ and are the numbers Sample() takes, so kSampleCount must stay
// last. A new kind also needs an object stored for it in Build, because Sample dereferences each
// entry.
enum SampleKind {
  kPlain,
  kMirrored,
  kTiled,
  kTiledOdd,
  kSharp,
  kSeeThrough,  // meshes
  kColourAndText,
  kShrunk,
  kShrunkOdd,
  kShrunkClamped,
  kSharpPicture,
  kTiledPicture,
  kSampleCount
};

// A square facing the camera from both sides, so it draws whichever way faces are culled.
std::shared_ptr<Mesh> Square() {
  auto m = std::make_shared<Mesh>("WarmUpSquare");
  m->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  m->normals.assign(4, Vec3{0, 0, -1});
  m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // The first two triangles appear again with their winding reversed (0,1,2 and then 0,2,1), so
  // one of each pair survives face culling.
  m->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
  m->RecalculateBounds();
  return m;
}

// The picture is plain gray because its content is irrelevant here: the samples differ by size,
// filter and wrap. Sizes 4 and 64 are powers of two, 3 and 60 are not.
std::shared_ptr<Texture> Picture(int size, bool smooth, TextureWrap wrap) {
  auto t = std::make_shared<Texture>("WarmUpPicture", size, size, Color::gray);
  t->filterLinear = smooth;
  t->wrap = wrap;
  return t;
}

GameObject* Solid(const char* name, GameObject* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material) {
  GameObject* o = GameObject::Create(name, parent);
  auto* r = o->AddComponent<MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetMaterials({std::move(material)});
  return o;
}

std::shared_ptr<Material> Paint(std::shared_ptr<Texture> texture = nullptr,
                                bool transparent = false) {
  auto m = std::make_shared<Material>();
  m->SetTexture(std::move(texture));
  m->SetTransparent(transparent);
  // Half alpha makes the square really blend with what is behind it.
  if (transparent) m->SetColor(Color(1, 1, 1, 0.5f));
  return m;
}

// An interface element of `size` reference pixels at the canvas's lower left.
GameObject* Element(const char* name, GameObject* parent, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform& rt = RectTransform::Ensure(*o);
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition({0, 0});
  return o;
}

}  // namespace

int GlWarmUp::sampleCount() { return kSampleCount; }

void GlWarmUp::Build() {
  Engine* previous = Engine::current();
  samples_ = std::make_unique<Engine>();
  samples_->MakeCurrent();
  {
    // The scope sits in its own block so that it ends while the sample engine is still current,
    // before the previous engine takes over again.
    Engine::BuildScope scope(*samples_);
    GameObject* eye = GameObject::Create("WarmUpCamera");
    eye->transform().SetPosition({0, 0, -3});
    eye->AddComponent<Camera>();
    GameObject::Create("WarmUpLight")->AddComponent<Light>();
    const auto square = Square();
    sampleObjects_.resize(kSampleCount, nullptr);
    sampleObjects_[kPlain] = Solid("Plain", nullptr, square, Paint());
    sampleObjects_[kMirrored] = Solid("Mirrored", nullptr, square, Paint());
    // A negative scale on one axis turns the winding over, which is what selects the mirrored
    // state.
    sampleObjects_[kMirrored]->transform().SetLocalScale({-1, 1, 1});
    sampleObjects_[kTiled] =
        Solid("Tiled", nullptr, square, Paint(Picture(4, true, TextureWrap::Repeat)));
    sampleObjects_[kTiledOdd] =
        Solid("TiledOdd", nullptr, square, Paint(Picture(3, true, TextureWrap::Repeat)));
    sampleObjects_[kSharp] =
        Solid("Sharp", nullptr, square, Paint(Picture(4, false, TextureWrap::Repeat)));
    sampleObjects_[kSeeThrough] = Solid("SeeThrough", nullptr, square, Paint(nullptr, true));

    GameObject* canvas = GameObject::Create("WarmUpCanvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* colour = Element("ColourAndText", canvas, {64, 32});
    colour->AddComponent<Image>();
    // The label is a child of the image's element, so the single entry stored below stands for
    // both.
    Text* label = Element("Label", colour, {64, 32})->AddComponent<Text>();
    label->SetText("Ag");
    label->SetFontSize(20);
    sampleObjects_[kColourAndText] = colour;
    // Drawn far smaller than they are, pictures keep their own texture and its smaller copies.
    const struct {
      SampleKind sample;
      int size;
      TextureWrap wrap;
    } shrunk[] = {{kShrunk, 64, TextureWrap::Repeat},
                  {kShrunkOdd, 60, TextureWrap::Repeat},
                  {kShrunkClamped, 64, TextureWrap::Clamp}};
    // At 8 units wide, the 64 texel pictures are reduced 8 to 1 and the 60 texel one 7.5 to 1.
    for (const auto& s : shrunk) {
      GameObject* o = Element("Shrunk", canvas, {8, 8});
      o->AddComponent<RawImage>()->SetTexture(Picture(s.size, true, s.wrap));
      sampleObjects_[s.sample] = o;
    }
    sampleObjects_[kSharpPicture] = Element("SharpPicture", canvas, {16, 16});
    sampleObjects_[kSharpPicture]->AddComponent<Image>()->SetSprite(
        Picture(4, false, TextureWrap::Clamp));
    GameObject* tiled = Element("TiledPicture", canvas, {16, 16});
    auto* raw = tiled->AddComponent<RawImage>();
    raw->SetTexture(Picture(4, true, TextureWrap::Repeat));
    // The coordinates run from 0 to 3, so the picture repeats three times each way, which needs
    // the Repeat wrap set above.
    raw->SetUvRect({0, 0, 3, 3});
    sampleObjects_[kTiledPicture] = tiled;
  }
  if (previous) previous->MakeCurrent();
}

// The returned engine stays owned by this object. Sample(2), for example, leaves the kTiled object
// active and switches the others off; a number outside the enum switches all of them off.
Engine& GlWarmUp::Sample(int sample) {
  if (!samples_) Build();
  Engine* previous = Engine::current();
  samples_->MakeCurrent();
  for (int i = 0; i < kSampleCount; ++i)
    sampleObjects_[static_cast<size_t>(i)]->SetActive(i == sample);
  if (previous) previous->MakeCurrent();
  return *samples_;
}

// Duplicates are not filtered: a mesh shared by two renderers is queued twice, so whoever drains
// the list must cope with repeats.
void GlWarmUp::QueueScene(const Engine& scene) {
  for (const auto& o : scene.objects()) {
    if (const auto* r = o->GetComponent<MeshRenderer>()) {
      Queue(r->mesh());
      for (const auto& m : r->materials())
        if (m) Queue(m->texture(), false);
    }
    if (const auto* image = o->GetComponent<Image>()) Queue(image->sprite(), true);
    if (const auto* raw = o->GetComponent<RawImage>()) Queue(raw->texture(), true);
  }
}

// Null is dropped here, which lets QueueScene pass on a renderer's mesh or an image's sprite
// without checking it.
void GlWarmUp::Queue(std::shared_ptr<Mesh> mesh) {
  if (mesh) waiting_.push_back({std::move(mesh), nullptr, false});
}

void GlWarmUp::Queue(std::shared_ptr<Texture> texture, bool interface) {
  if (texture) waiting_.push_back({nullptr, std::move(texture), interface});
}

// Releases the list's shares in the assets; the progress through the samples is kept.
void GlWarmUp::ForgetWaiting() { waiting_.clear(); }

}  // namespace engine
