/*
 * Draws a node tree in two passes: list flattens it into entries, each with its transform to
 * pixels and its clip, and drawTree sorts these and draws them one by one. Transforms and clips
 * count from the corner of the viewport, whose origin is added only when GL is told. Triangles
 * wait in batch_, so it is flushed before the clip, the stencil or the target changes. drawImage
 * runs the same passes on an offscreen texture and borrows viewport_ meanwhile, which readFrame
 * needs back afterwards.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {

void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // The edges are rounded, not the size, so that adjoining boxes meet: 0.4 to 1.6 becomes 0 to
    // 2, and a neighbour that starts at 1.6 also starts at 2.
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
}

void clear(float alpha) {
    // glClear keeps to the scissor box, which an earlier clipTo may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image readPixels(const Rect& box) {
    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    glReadPixels(static_cast<int>(box.x), static_cast<int>(box.y), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    for (int y = 0; y < image.height / 2; ++y) {
        // The middle row of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3.
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace

void Renderer::drawFrame(Node& root, const Rect& visible, const Rect& viewport) {
    viewport_ = viewport;
    pixelsPerUnit_ = viewport.height / visible.height;
    clear(1);
    drawTree(root, Transform::scaling(viewport.width / visible.width, pixelsPerUnit_) *
                       Transform::translation(Point() - visible.origin()));
}

Image Renderer::drawImage(Size size, std::initializer_list<Node*> nodes) {
    const Rect frameViewport =
        std::exchange(viewport_, Rect(0, 0, std::floor(size.width), std::floor(size.height)));
    // drawFrame sets this anew, so unlike the viewport it needs no restoring.
    pixelsPerUnit_ = 1;

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    clear(0);
    // globalZ sorts only within one tree; each node's tree is drawn over those before it.
    for (Node* node : nodes) drawTree(*node, {});
    Image image = readPixels(viewport_);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    viewport_ = frameViewport;
    return image;
}

Image Renderer::readFrame() {
    return readPixels(viewport_);
}

void Renderer::finish() {
    glFinish();
}

void Renderer::drawTree(Node& root, const Transform& toPixels) {
    const Clip unclipped{Rect({}, viewport_.size())};
    entries_.clear();
    list(root, toPixels, unclipped);
    // A stable sort would allocate.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::pair(a.node->globalZ(), a.treeOrder) < std::pair(b.node->globalZ(), b.treeOrder);
    });

    setBox(glViewport, viewport_);
    clip_ = unclipped;
    for (const Entry& entry : entries_) {
        clipTo(entry.clip);
        drawNode(*entry.node, entry.toPixels);
    }
    // The next drawTree sets clip_ to unclipped without telling GL, so GL has to be left in that
    // state.
    clipTo(unclipped);
    batch_.flush();
}

void Renderer::list(Node& node, const Transform& parentToPixels, const Clip& clip) {
    if (!node.isVisible()) return;
    const Transform toPixels = parentToPixels * node.toParent();

    // The narrower clip is for the children only; the node itself is drawn with the one it was
    // given.
    Clip inner = clip;
    if (node.clipsToBounds()) inner.bounds = clip.bounds.overlap(toPixels.apply(Rect({}, node.size())));
    if (node.stencil()) {
        inner.stencilOwner = &node;
        inner.stencilSpace = toPixels;
    }

    auto child = node.children().begin();
    const auto end = node.children().end();
    // This needs the children in order of z, as the loop stops at the first that is not negative.
    // Those before it are listed ahead of the node and so lie behind it.
    for (; child != end && (*child)->z() < 0; ++child) list(*child->get(), toPixels, inner);
    entries_.push_back({&node, toPixels, clip, entries_.size()});
    for (; child != end; ++child) list(*child->get(), toPixels, inner);
}

void Renderer::clipTo(const Clip& clip) {
    // stencilSpace need not be compared, since a stencil's owner has just one within a drawTree.
    if (clip.bounds == clip_.bounds && clip.stencilOwner == clip_.stencilOwner) return;
    batch_.flush();
    clip_ = clip;

    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, {viewport_.origin() + clip.bounds.origin(), clip.bounds.size()});
    if (!clip.stencilOwner) {
        glDisable(GL_STENCIL_TEST);
        return;
    }

    // Nothing shows beyond the stencil, so only the part of the buffer under it needs clearing.
    Node& stencil = *clip.stencilOwner->stencil();
    const Transform toPixels = clip.stencilSpace * stencil.toParent();
    const Rect under = clip.bounds.overlap(toPixels.apply(Rect({}, stencil.size())));
    setBox(glScissor, {viewport_.origin() + under.origin(), under.size()});
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    // GL_NEVER fails every fragment, so no colour is written, and the failure itself puts a 1 in
    // the stencil buffer.
    glStencilFunc(GL_NEVER, 1, 0xff);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    batch_.setCuttingOut(true);
    drawNode(stencil, toPixels);
    // This flushes the stencil's triangles, so it has to come before the test changes to GL_EQUAL.
    batch_.setCuttingOut(false);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::drawNode(Node& node, const Transform& toPixels) {
    Canvas canvas(batch_, toPixels, viewport_.size(), clip_.bounds, pixelsPerUnit_);
    node.draw(canvas);
}

Texture* renderToTexture(Size size, std::initializer_list<Node*> nodes) {
    // drawImage rounds sizes down, so a width of 0.5 would leave no pixels.
    if (size.width < 1 || size.height < 1) return nullptr;
    return Texture::create(Engine::current().renderer().drawImage(size, nodes));
}

}  // namespace engine
