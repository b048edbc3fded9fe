/*
 * Builds one object per burst with a child image for each chip and spark, then moves all of them
 * by hand each update. Every piece draws its start, speed, size, spin and life from its own seeded
 * generator, so the same cells and seed give the same burst. The object removes itself once the
 * last piece has outlived its life.
 */
#include "src/effects/SparkBurst.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prng.h"
#include "engine/ui/Image.h"

namespace Tilvane {

namespace {

float Between(Engine::Prng& random, float low, float high) { return low + (high - low) * random.NextFloat(); }

}  // namespace

SparkBurst* SparkBurst::Spawn(Engine::SceneObject& layer, const std::vector<Source>& cells,
                              const Engine::Sprite* spark, uint64_t seed) {
    Engine::SceneObject* object = layer.GetScene()->CreateObject("SparkBurst", &layer, true);
    auto* burst = object->AddComponent<SparkBurst>();
    uint64_t n = 0;
    for (const Source& cell : cells) {
        // Gravity grows with the largest cell, as speeds grow with each cell. At 2 to 6 cells a
        // second upwards against 16 cells a second squared, a piece peaks after 0.125 to 0.375
        // seconds.
        burst->gravity_ = std::max(burst->gravity_, cell.size * 16);
        // Without a piece sprite the chips are made as sparks, in the sparks' size range. The
        // counter runs on through all cells, so each piece has its own seed: 977, 978 and so on
        // for seed 1.
        for (int i = 0; i < kChipsPerCell; ++i)
            burst->AddPiece(*object, cell, cell.piece ? cell.piece : spark, !cell.piece, seed * 977 + n++);
        for (int i = 0; i < kSparksPerCell; ++i)
            burst->AddPiece(*object, cell, spark, true, seed * 977 + n++);
    }
    return burst;
}

void SparkBurst::AddPiece(Engine::SceneObject& object, const Source& from, const Engine::Sprite* sprite,
                          bool spark, uint64_t seed) {
    Engine::Prng random(seed, 91);
    Piece piece;
    Engine::SceneObject* child = object.GetScene()->CreateObject(spark ? "Spark" : "Chip", &object, true);
    piece.rect = child->GetRectTransform();
    auto* image = child->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    piece.image = image;
    const float cell = from.size;
    // Braces evaluate left to right, so x is drawn before y. Adding or moving a draw changes every
    // later value of the piece.
    piece.position =
        from.centre + Engine::Vector2{Between(random, -0.3f, 0.3f), Between(random, -0.3f, 0.3f)} * cell;
    // Up and out: a fountain that the gravity below bends back within the clear's time.
    piece.velocity = Engine::Vector2{Between(random, -2.2f, 2.2f), Between(random, 2.0f, 6.0f)} * cell;
    piece.size = cell * (spark ? Between(random, 0.3f, 0.45f) : Between(random, 0.24f, 0.34f));
    piece.angle = Between(random, 0, 90);
    piece.spin = Between(random, -540, 540);
    piece.life = Between(random, 0.45f, kMaxSeconds);
    // Places the piece before its first update, and must come before the move below empties it.
    Show(piece);
    pieces_.push_back(std::move(piece));
}

void SparkBurst::Update(float dt) {
    age_ += dt;
    bool alive = false;
    for (Piece& piece : pieces_) {
        piece.velocity.y -= gravity_ * dt;
        piece.position = piece.position + piece.velocity * dt;
        piece.angle += piece.spin * dt;
        Show(piece);
        // Pieces past their life stay, fully transparent, until the last one ends; a burst without
        // pieces goes at its first update.
        alive = alive || age_ < piece.life;
    }
    if (!alive) GetSceneObject()->GetScene()->Destroy(GetSceneObject());
}

void SparkBurst::Show(Piece& piece) const {
    if (!piece.rect || !piece.image) return;
    const float t = std::clamp(age_ / piece.life, 0.0f, 1.0f);
    // Full strength for the first third, then fading and shrinking to nothing.
    const float fade = t < 0.35f ? 1.0f : 1.0f - (t - 0.35f) / 0.65f;
    piece.rect->SetAnchoredPosition(piece.position);
    piece.rect->SetSizeDelta({piece.size, piece.size});
    // The scale ends at 0.4, so it is the opacity reaching 0 that hides the piece.
    piece.rect->SetLocalScale(Engine::Vector3::One() * (0.4f + 0.6f * fade));
    piece.rect->SetLocalEulerAngles({0, 0, piece.angle});
    piece.image->SetColor({1, 1, 1, fade});
}

}  // namespace Tilvane
