/*
 * Tells the component registry, type by type, which names a window file may use and which C++
 * member each name stands for. Fields are bound through member pointers, and methods that a window
 * file can attach to an element are bound as handlers. It has to run before a file naming these
 * types is read.
 */
#include "src/themes/ThemeComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/themes/ImageColorTag.h"
#include "src/themes/ImageSpriteTag.h"
#include "src/themes/SelectTheme.h"
#include "src/themes/SpriteRendererColorTag.h"
#include "src/themes/SpriteRendererSpriteTag.h"
#include "src/themes/TextColorTag.h"
#include "src/themes/TextMeshColorTag.h"
#include "src/themes/ThemeButton.h"

namespace Tilvane {

void RegisterThemeComponentTypes(Engine::ComponentTypeRegistry& r) {
    // The quoted names are the file side of the binding: a C++ member can be renamed freely, but a
    // changed string no longer matches existing files.
    r.Add<ImageColorTag>("ImageColorTag")
        .Field("thisImage", &ImageColorTag::thisImage)
        .Field("colorTag", &ImageColorTag::colorTag);
    r.Add<ImageSpriteTag>("ImageSpriteTag")
        .Field("thisImage", &ImageSpriteTag::thisImage)
        .Field("spriteTag", &ImageSpriteTag::spriteTag);
    r.Add<SpriteRendererColorTag>("SpriteRendererColorTag")
        .Field("thisRenderer", &SpriteRendererColorTag::thisRenderer)
        .Field("colorTag", &SpriteRendererColorTag::colorTag);
    r.Add<SpriteRendererSpriteTag>("SpriteRendererSpriteTag")
        .Field("thisRenderer", &SpriteRendererSpriteTag::thisRenderer)
        .Field("spriteTag", &SpriteRendererSpriteTag::spriteTag);
    r.Add<TextColorTag>("TextColorTag")
        .Field("thisText", &TextColorTag::thisText)
        .Field("colorTag", &TextColorTag::colorTag);
    r.Add<TextMeshColorTag>("TextMeshColorTag")
        .Field("thisText", &TextMeshColorTag::thisText)
        .Field("colorTag", &TextMeshColorTag::colorTag);
    r.Add<SelectTheme>("SelectTheme")
        .Field("themeButtonTemplate", &SelectTheme::themeButtonTemplate)
        .Field("themeListContent", &SelectTheme::themeListContent)
        .Handler("OnCloseButtonPressed", &SelectTheme::OnCloseButtonPressed);
    // currentSelectedTheme, isActiveTheme and isUnlockedTheme are left out because
    // ThemeButton::SetTheme fills them at run time from the theme being shown.
    r.Add<ThemeButton>("ThemeButton")
        .Field("txtThemeName", &ThemeButton::txtThemeName)
        .Field("imgBg", &ThemeButton::imgBg)
        .Field("imgBlockSample", &ThemeButton::imgBlockSample)
        .Field("btnSelect", &ThemeButton::btnSelect)
        .Field("btnUnlock", &ThemeButton::btnUnlock)
        .Field("btnActive", &ThemeButton::btnActive)
        .Field("imgBorder", &ThemeButton::imgBorder)
        .Field("gemsIcon", &ThemeButton::gemsIcon)
        .Field("txtUnlockPrice", &ThemeButton::txtUnlockPrice)
        .Handler("OnThemeButtonPressed", &ThemeButton::OnThemeButtonPressed);
}

}  // namespace Tilvane
