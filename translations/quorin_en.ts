<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutBox</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;QUORIN %1版&lt;/b&gt;&lt;br&gt;VARNEK探索升级版&lt;/p&gt;&lt;p&gt;汉语词链探索与双拼练习。&lt;/p&gt;&lt;p&gt;随附词表生成自开放数据：CC-CEDICT（CC BY-SA 4.0，MDBG 与 CC-CEDICT 贡献者）、Unicode Unihan 读音（Unicode 许可）、WordNet 3.0（WordNet 许可）、jieba 词典与 pinyin-pro（MIT）、俊达字频表。词表按 CC BY-SA 4.0 发布；阅读文本为公有领域作品。笔顺数据 BiShun.DAT 取自 Make Me a Hanzi（经 hanzi-writer-data），源于文鼎科技的字体，按文鼎公众授权书（Arphic Public License，见 ARPHICPL.TXT）发布。来源与许可的全文见数据目录中的 SOURCES.md。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;QUORIN %1&lt;/b&gt;&lt;br&gt;VARNEK Explorer, upgraded edition&lt;/p&gt;&lt;p&gt;Explore Chinese word chains and practise double-pinyin typing.&lt;/p&gt;&lt;p&gt;The bundled word table is made from open data: CC-CEDICT (CC BY-SA 4.0, MDBG and the CC-CEDICT contributors), the Unicode Unihan readings (Unicode licence), WordNet 3.0 (WordNet licence), the jieba dictionary and pinyin-pro (MIT), and Jun Da&apos;s character frequency list. The word table is published under CC BY-SA 4.0; the reading texts are works in the public domain. The stroke data BiShun.DAT comes from Make Me a Hanzi (through hanzi-writer-data), which derives from fonts by Arphic Technology, and is published under the Arphic Public License (see ARPHICPL.TXT). The full sources and licences are in SOURCES.md in the data folder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCBEditDbl</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>无法打开文件 %1：%2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，阅读视图只能打开 %1 MB 以内的文本</source>
        <translation>The file is larger than %1 MB; the reading view opens texts of at most %1 MB</translation>
    </message>
    <message>
        <source>有一行长 %1 个字符，阅读视图只能打开每行不超过 %2 个字符的文本</source>
        <translation>A line is %1 characters long; the reading view opens texts whose lines have at most %2 characters</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>无法保存文件 %1：文本中有 GBK 编码无法保存的字符</source>
        <translation>Cannot save the file %1: the text holds characters that GBK cannot encode</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>文本已修改，尚未保存。是否保存修改？</source>
        <translation>The text has been changed and not saved. Save the changes?</translation>
    </message>
    <message>
        <source>文件 %1 已修改。是否保存修改？</source>
        <translation>The file %1 has been changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>CCBList</name>
    <message>
        <source>已隐藏</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>已出现</source>
        <translation>seen</translation>
    </message>
    <message>
        <source>未出现</source>
        <translation>not seen</translation>
    </message>
    <message>
        <source>字表</source>
        <translation>Character table</translation>
    </message>
    <message>
        <source>第%1行 第%2列 %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>CCBListFile</name>
    <message>
        <source>无法打开文件 %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
</context>
<context>
    <name>CCBSkim</name>
    <message>
        <source>回车：换下一个字头</source>
        <translation>Enter: the next head character</translation>
    </message>
    <message>
        <source>空格：补全，不隐藏</source>
        <translation>Space: complete it without hiding</translation>
    </message>
    <message>
        <source>按了 %1：对</source>
        <translation>Pressed %1: right</translation>
    </message>
    <message>
        <source>静态练习</source>
        <translation>Skim</translation>
    </message>
    <message>
        <source>当前词：%1</source>
        <translation>Current word: %1</translation>
    </message>
    <message>
        <source>等待字母：%1</source>
        <translation>Waiting for the letter: %1</translation>
    </message>
    <message>
        <source>没有等待的字母</source>
        <translation>No letter waited for</translation>
    </message>
</context>
<context>
    <name>CCBTest</name>
    <message>
        <source>按了 %1：对</source>
        <translation>Pressed %1: right</translation>
    </message>
    <message>
        <source>动态测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>答题区</source>
        <translation>Answer zone</translation>
    </message>
    <message>
        <source>已隐藏</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>未隐藏</source>
        <translation>not hidden</translation>
    </message>
    <message>
        <source>第%1行 %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>答题区：第1行至第%1行，等待：%2</source>
        <translation>Answer zone: rows 1 to %1, waiting: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>CCBView</name>
    <message>
        <source>静态练习</source>
        <translation>Skim</translation>
    </message>
    <message>
        <source>动态测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>页面视图</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>文本视图</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>阅读</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>分类目录</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>表形视图</source>
        <translation>List</translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>释义研究</source>
        <translation>Research</translation>
    </message>
    <message>
        <source>分类视图</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>构词模式</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>中华字词经</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>“%1”没有随程序提供；可用 文件 → 打开... 阅读自己的文本</source>
        <translation>“%1” does not come with the program; use File → Open... to read a text of your own</translation>
    </message>
</context>
<context>
    <name>CEditViewEx</name>
    <message>
        <source>文本有 %1 个字符，一次最多粘贴 %2 个字符</source>
        <translation>The text has %1 characters; at most %2 characters can be pasted at once</translation>
    </message>
    <message>
        <source>粘贴后有一行长 %1 个字符，每行最多 %2 个字符</source>
        <translation>After pasting a line would be %1 characters long; a line has at most %2 characters</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>无法粘贴：%1</source>
        <translation>Cannot paste: %1</translation>
    </message>
</context>
<context>
    <name>CExportCommands</name>
    <message>
        <source>导出词语</source>
        <translation>Export Words</translation>
    </message>
    <message>
        <source>查找框中的“%1”没有匹配的词语。</source>
        <translation>“%1” in the find box matches no word.</translation>
    </message>
    <message>
        <source>查找-</source>
        <translation>find-</translation>
    </message>
    <message>
        <source>表形视图</source>
        <translation>List</translation>
    </message>
    <message>
        <source>分类目录</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation>Tree</translation>
    </message>
</context>
<context>
    <name>CFindComboBox</name>
    <message>
        <source>查找框中的文字匹配的词语数</source>
        <translation>The number of words the text in the find box matches</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>%1 个</source>
        <translation>%1 found</translation>
    </message>
</context>
<context>
    <name>CGDIDraw</name>
    <message>
        <source>正在读取图片 %1…</source>
        <translation>Reading the picture %1…</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>图片 %1 无法读取：%2</source>
        <translation>The picture %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>图片 %1 无法保存为 %2%3</source>
        <translation>The picture %1 cannot be saved as %2%3</translation>
    </message>
    <message>
        <source>：超过 %1</source>
        <translation>: larger than %1</translation>
    </message>
</context>
<context>
    <name>CKeptProgressCommand</name>
    <message>
        <source>无法保存练习进度：%1</source>
        <translation>Cannot keep the practice progress: %1</translation>
    </message>
</context>
<context>
    <name>CLanguageMenu</name>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow the System</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文 (Chinese)</translation>
    </message>
    <message>
        <source>无法保存界面语言的选择：设置文件无法写入</source>
        <translation>The choice of interface language cannot be kept: the settings file cannot be written</translation>
    </message>
    <message>
        <source>界面语言的选择已保存</source>
        <translation>The choice of interface language is kept</translation>
    </message>
    <message>
        <source>界面语言的选择已保存，下次启动时生效</source>
        <translation>The choice of interface language is kept; it takes effect at the next start</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>QUORIN（VARNEK探索升级版）</source>
        <translation>QUORIN (VARNEK Explorer, upgraded edition)</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>菜单栏、工具栏和查找框已隐藏：按 %1 恢复</source>
        <translation>The menu bar, toolbar and find box are hidden: press %1 to bring them back</translation>
    </message>
    <message>
        <source>没有找到「%1」</source>
        <translation>“%1” not found</translation>
    </message>
</context>
<context>
    <name>CMatchModel</name>
    <message>
        <source>（虚拟）</source>
        <translation>(virtual)</translation>
    </message>
</context>
<context>
    <name>CPageHome</name>
    <message>
        <source>QUORIN 建立在一张收有7476个词条的汉语词表之上：每个汉字按一种读音领起一个词，词的第二个字又领起下一个词，词词相连，串成词链。它是VARNEK探索程序的升级版，把词表、分类、构词模式、词链、阅读和练习放在同一个窗口里，希望让学习汉字和输入汉字都变得更加轻松。欢迎使用！</source>
        <translation>QUORIN is built on a table of 7476 Chinese words: each character, read in one syllable, heads a word, and the word's second character heads the next word, so that the words link into chains. It is the upgraded edition of the VARNEK explorer and puts the word table, its categories, word formation, the word chains, reading and practice into one window, to make learning and typing Chinese characters easier. Welcome!</translation>
    </message>
    <message>
        <source>功能：</source>
        <translation>Views:</translation>
    </message>
    <message>
        <source>阅读：</source>
        <translation>Reading (texts in Chinese):</translation>
    </message>
    <message>
        <source>新增功能</source>
        <translation>What is new</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use QUORIN</translation>
    </message>
    <message>
        <source>类别排成的树</source>
        <translation>the categories as a tree</translation>
    </message>
    <message>
        <source>全部词语列成一张表</source>
        <translation>every word in a table</translation>
    </message>
    <message>
        <source>词链排成的树</source>
        <translation>the word chains as a tree</translation>
    </message>
    <message>
        <source>释义的表格</source>
        <translation>tables of meanings</translation>
    </message>
    <message>
        <source>按类别排列的页面</source>
        <translation>a page by category</translation>
    </message>
    <message>
        <source>按构词模式排列的页面</source>
        <translation>a page by word formation</translation>
    </message>
    <message>
        <source>词语连成的长诗</source>
        <translation>the words as a long verse</translation>
    </message>
    <message>
        <source>关雎</source>
        <translation>The Ospreys</translation>
    </message>
    <message>
        <source>劝学</source>
        <translation>An Exhortation to Learning</translation>
    </message>
    <message>
        <source>鱼我所欲也</source>
        <translation>Fish Is What I Want</translation>
    </message>
    <message>
        <source>桃花源记</source>
        <translation>The Peach Blossom Spring</translation>
    </message>
    <message>
        <source>荷塘月色</source>
        <translation>Moonlight over the Lotus Pond</translation>
    </message>
    <message>
        <source>从百草园到三味书屋</source>
        <translation>From the Hundred-Plant Garden to the Three-Flavour Study</translation>
    </message>
    <message>
        <source>雨巷</source>
        <translation>The Rainy Alley</translation>
    </message>
    <message>
        <source>我愿意是急流</source>
        <translation>I Would Be a Torrent</translation>
    </message>
    <message>
        <source>热爱生命（节选）</source>
        <translation>Love of Life (excerpt)</translation>
    </message>
    <message>
        <source>我有一个梦想</source>
        <translation>I Have a Dream</translation>
    </message>
</context>
<context>
    <name>CPageKind</name>
    <message>
        <source>VARNEK构词模式</source>
        <translation>VARNEK Word Formation</translation>
    </message>
    <message>
        <source>VARNEK分类视图</source>
        <translation>VARNEK Categories</translation>
    </message>
    <message>
        <source>（使用菜单功能选择字数）</source>
        <translation>(choose the number of characters in the context menu)</translation>
    </message>
</context>
<context>
    <name>CPagePoem</name>
    <message>
        <source>一、自然、运动</source>
        <translation>1. Nature, Motion</translation>
    </message>
    <message>
        <source>二、植物、动物</source>
        <translation>2. Plants, Animals</translation>
    </message>
    <message>
        <source>三、人类、生理</source>
        <translation>3. People, the Body</translation>
    </message>
    <message>
        <source>四、动作、行为</source>
        <translation>4. Actions, Conduct</translation>
    </message>
    <message>
        <source>五、思想、文化</source>
        <translation>5. Thought, Culture</translation>
    </message>
    <message>
        <source>六、生活、生产</source>
        <translation>6. Daily Life, Production</translation>
    </message>
    <message>
        <source>七、历史、战争</source>
        <translation>7. History, War</translation>
    </message>
    <message>
        <source>八、社会、活动</source>
        <translation>8. Society, Activities</translation>
    </message>
    <message>
        <source>九、特殊</source>
        <translation>9. Special</translation>
    </message>
    <message>
        <source>中 华 字 词 经</source>
        <translation>The Classic of Chinese Words</translation>
    </message>
    <message>
        <source>（使用菜单功能）</source>
        <translation>(see the context menu)</translation>
    </message>
    <message>
        <source>返回目录</source>
        <translation>Back to the contents</translation>
    </message>
</context>
<context>
    <name>CPageWord</name>
    <message>
        <source>点击再写一遍</source>
        <translation>Click to write it again</translation>
    </message>
    <message>
        <source>分步笔顺</source>
        <translation>Stroke by stroke</translation>
    </message>
    <message>
        <source>词语：</source>
        <translation>Word:</translation>
    </message>
    <message>
        <source>解释：</source>
        <translation>Meaning:</translation>
    </message>
    <message>
        <source>首字解释：</source>
        <translation>First character:</translation>
    </message>
    <message>
        <source>尾字解释：</source>
        <translation>Last character:</translation>
    </message>
    <message>
        <source>英语对照：</source>
        <translation>English:</translation>
    </message>
    <message>
        <source>拼音 ：</source>
        <translation>Pinyin:</translation>
    </message>
    <message>
        <source>词性 ：</source>
        <translation>Part of speech:</translation>
    </message>
    <message>
        <source>构词模式：</source>
        <translation>Formation:</translation>
    </message>
    <message>
        <source>语义模式：</source>
        <translation>Semantic pattern:</translation>
    </message>
    <message>
        <source>大类 ：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>小类 ：</source>
        <translation>Subcategory:</translation>
    </message>
</context>
<context>
    <name>CSpeechCommand</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CTreeViewEx</name>
    <message>
        <source>使用鼠标右键菜单</source>
        <translation>Use the context menu (right mouse button)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>词表</source>
        <translation>Word table</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KeptProgress</name>
    <message>
        <source>是链接</source>
        <translation>is a link</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>无法检查（%1）</source>
        <translation>cannot be examined (%1)</translation>
    </message>
    <message>
        <source>无法创建</source>
        <translation>cannot be made</translation>
    </message>
    <message>
        <source>无法创建（%1）</source>
        <translation>cannot be made (%1)</translation>
    </message>
    <message>
        <source>是链接或不是文件夹</source>
        <translation>is a link or no folder</translation>
    </message>
    <message>
        <source>太大，不是练习文件</source>
        <translation>is too large for a practice file</translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>有一次先前的保存无法就位</source>
        <translation>holds an earlier save that cannot be put in place</translation>
    </message>
    <message>
        <source>无法写入（%1）</source>
        <translation>cannot be written (%1)</translation>
    </message>
    <message>
        <source>已保存，但其文件尚未能就位</source>
        <translation>was saved, but its files could not be put in place yet</translation>
    </message>
    <message>
        <source>保留的练习进度被拒绝：%1；它保持原样，这个练习的进度不会保留</source>
        <translation>kept progress refused: %1; it is left as it is, and the progress of this exercise is not kept</translation>
    </message>
    <message>
        <source>保留的练习进度无法读取：%1</source>
        <translation>kept progress cannot be read: %1</translation>
    </message>
    <message>
        <source>%1：这是当前目录或数据目录，其中的练习文件不会被改写</source>
        <translation>%1: this is the current folder or the data folder, whose practice files are never written over</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>词语</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>词性</source>
        <translation>Part of speech</translation>
    </message>
    <message>
        <source>构词模式</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>语义模式</source>
        <translation>Semantic pattern</translation>
    </message>
    <message>
        <source>大类</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>小类</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>构词</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>语义</source>
        <translation>Semantics</translation>
    </message>
    <message>
        <source>解释</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>首字解释</source>
        <translation>First character</translation>
    </message>
    <message>
        <source>尾字解释</source>
        <translation>Last character</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>全部文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>图片文件 (%1);;</source>
        <translation>Pictures (%1);;</translation>
    </message>
</context>
<context>
    <name>PropMenuStyle</name>
    <message>
        <source>(背景)</source>
        <translation> (background)</translation>
    </message>
    <message>
        <source>(边框)</source>
        <translation> (border)</translation>
    </message>
    <message>
        <source>(文字)</source>
        <translation> (text)</translation>
    </message>
    <message>
        <source>图片(背景)</source>
        <translation>Picture (background)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>RunQuorin</name>
    <message>
        <source>缺少数据文件：%1
数据目录：%2</source>
        <translation>A data file is missing: %1
Data folder: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>无法检查（%1）</source>
        <translation>cannot be examined (%1)</translation>
    </message>
    <message>
        <source>是指向不存在之处的链接</source>
        <translation>is a link that leads nowhere</translation>
    </message>
    <message>
        <source>无法检查</source>
        <translation>cannot be examined</translation>
    </message>
    <message>
        <source>是指向非普通文件的链接</source>
        <translation>is a link to something that is not a regular file</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>大于 1 MB</source>
        <translation>is larger than 1 MB</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>其内容无法解析</source>
        <translation>its text cannot be parsed</translation>
    </message>
    <message>
        <source>没有写入权限，或磁盘已满</source>
        <translation>no right to write it, or no space</translation>
    </message>
    <message>
        <source>设置文件 %1 %2；文件保持原样，本次运行的设置只保存在内存中</source>
        <translation>settings file %1 %2; it is left as it is and the settings of this run stay in memory</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1（%2）；本次运行中更改的设置保持原来保存的值</source>
        <translation>cannot write settings file %1 (%2); settings changed in this run keep their stored values</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>朗读失败：语音引擎没有读出这个词</source>
        <translation>Speaking failed: the speech engine did not read the word</translation>
    </message>
    <message>
        <source>朗读失败：%1</source>
        <translation>Speaking failed: %1</translation>
    </message>
    <message>
        <source>没有可用的语音引擎：请安装 qt6-speech-speechd-plugin、speech-dispatcher 和 espeak-ng</source>
        <translation>No speech engine: install qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>导出词语</source>
        <translation>Export Words</translation>
    </message>
    <message>
        <source>词语</source>
        <translation>words</translation>
    </message>
    <message>
        <source>这里没有可导出的词语。</source>
        <translation>There are no words to export here.</translation>
    </message>
    <message>
        <source>TSV 文件，制表符分隔 (*.tsv);;CSV 文件，逗号分隔 (*.csv)</source>
        <translation>TSV files, tab-separated (*.tsv);;CSV files, comma-separated (*.csv)</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>已把 %1 个词语导出到 %2</source>
        <translation>Exported %1 words to %2</translation>
    </message>
</context>
<context>
    <name>WordTree</name>
    <message>
        <source>个数：</source>
        <translation>Count: </translation>
    </message>
</context>
<context>
    <name>cmd</name>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>字体……</source>
        <translation>Font...</translation>
    </message>
</context>
<context>
    <name>cmd::file</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>创建新文档</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>用新名称保存活动文档</source>
        <translation>Save the active document under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>标记现有文档</source>
        <translation>Mark the table words in the document</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序</source>
        <translation>Quit the application</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>cmd::find</name>
    <message>
        <source>查找框</source>
        <translation>Find Box</translation>
    </message>
    <message>
        <source>把光标移到查找框，选中其中的文字</source>
        <translation>Move the cursor to the find box and select its text</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>回到前一个看过的词语</source>
        <translation>Go back to the word seen before</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>回到后一个看过的词语</source>
        <translation>Go forward to the word seen after</translation>
    </message>
</context>
<context>
    <name>cmd::frame</name>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>切换工具栏</source>
        <translation>Toggle Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation>Toggle Status Bar</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>关于 ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>显示程序信息</source>
        <translation>Show information about the program</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>cmd::home</name>
    <message>
        <source>后退(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>前进(&amp;O)</source>
        <translation>F&amp;orward</translation>
    </message>
</context>
<context>
    <name>cmd::page</name>
    <message>
        <source>隐藏词尾字</source>
        <translation>Hide Tail Characters</translation>
    </message>
    <message>
        <source>显示词尾字</source>
        <translation>Show Tail Characters</translation>
    </message>
</context>
<context>
    <name>cmd::practice</name>
    <message>
        <source>保留练习进度</source>
        <translation>Keep Practice Progress</translation>
    </message>
    <message>
        <source>在用户数据文件夹中保存练习的标记和计数，下次启动时读回</source>
        <translation>Keep the marks and counters of the exercises in the user data folder and read them back at the next start</translation>
    </message>
</context>
<context>
    <name>cmd::research</name>
    <message>
        <source>动物释义研究</source>
        <translation>Meanings: Animals</translation>
    </message>
    <message>
        <source>植物释义研究</source>
        <translation>Meanings: Plants</translation>
    </message>
    <message>
        <source>化学释义研究</source>
        <translation>Meanings: Chemistry</translation>
    </message>
    <message>
        <source>元素释义研究</source>
        <translation>Meanings: Elements</translation>
    </message>
</context>
<context>
    <name>cmd::skin</name>
    <message>
        <source>增加 ...</source>
        <translation>Add ...</translation>
    </message>
</context>
<context>
    <name>cmd::text</name>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Wrap Lines</translation>
    </message>
</context>
<context>
    <name>cmd::tree</name>
    <message>
        <source>文字拼音顺序</source>
        <translation>Pinyin Order</translation>
    </message>
    <message>
        <source>最多层次在前</source>
        <translation>Deepest Chains First</translation>
    </message>
    <message>
        <source>最多层次在后</source>
        <translation>Deepest Chains Last</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>全部闭合</source>
        <translation>Collapse All</translation>
    </message>
</context>
<context>
    <name>cmd::word</name>
    <message>
        <source>朗读</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>朗读当前的词语</source>
        <translation>Speak the current word aloud</translation>
    </message>
    <message>
        <source>导出查找结果...</source>
        <translation>Export Find Results...</translation>
    </message>
    <message>
        <source>把查找框列出的词语导出为 TSV 或 CSV 文件</source>
        <translation>Export the words the find box lists to a TSV or CSV file</translation>
    </message>
    <message>
        <source>导出词语...</source>
        <translation>Export Words...</translation>
    </message>
    <message>
        <source>把这里的词语导出为 TSV 或 CSV 文件</source>
        <translation>Export the words shown here to a TSV or CSV file</translation>
    </message>
</context>
<context>
    <name>counters</name>
    <message>
        <source>出现累计:</source>
        <translation>Seen:</translation>
    </message>
    <message>
        <source>隐藏累计:</source>
        <translation>Hidden:</translation>
    </message>
    <message>
        <source>常用字总数:</source>
        <translation>Common total:</translation>
    </message>
</context>
<context>
    <name>entrycount</name>
    <message>
        <source>常用2500字</source>
        <translation>Common 2500 Characters</translation>
    </message>
    <message>
        <source>常用3500字</source>
        <translation>Common 3500 Characters</translation>
    </message>
    <message>
        <source>常用4500字</source>
        <translation>Common 4500 Characters</translation>
    </message>
    <message>
        <source>常用5500字</source>
        <translation>Common 5500 Characters</translation>
    </message>
    <message>
        <source>全部6763字</source>
        <translation>All 6763 Characters</translation>
    </message>
</context>
<context>
    <name>hint</name>
    <message>
        <source>静态练习：键入「？」处那个字的拼音首字母（词语记为隐藏），空格只看不藏，回车换一个字头</source>
        <translation>Skim practice: type the first pinyin letter of the character at “?” (the word is marked hidden); Space only looks without hiding, Enter takes another head character</translation>
    </message>
    <message>
        <source>动态测试：词语落出上半区之前，键入「？」处那个字的拼音首字母</source>
        <translation>Timed test: before a word falls out of the upper half, type the first pinyin letter of the character at “?”</translation>
    </message>
    <message>
        <source>无字母可键入</source>
        <translation>no letter can be typed</translation>
    </message>
    <message>
        <source>按了 %1：「%2」的「%3」%4 → %5</source>
        <translation>Pressed %1: “%3” of “%2” is %4 → %5</translation>
    </message>
    <message>
        <source>按了 %1：上半区没有等这个字母的词语</source>
        <translation>Pressed %1: no word in the upper half waits for this letter</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>分类视图</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>界面风格</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>查找(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>词语：    </source>
        <translation>Word:             </translation>
    </message>
    <message>
        <source>解释：    </source>
        <translation>Meaning:          </translation>
    </message>
    <message>
        <source>首字解释：</source>
        <translation>First character:  </translation>
    </message>
    <message>
        <source>尾字解释：</source>
        <translation>Last character:   </translation>
    </message>
    <message>
        <source>英语对照：</source>
        <translation>English:          </translation>
    </message>
    <message>
        <source>拼音    ：</source>
        <translation>Pinyin:           </translation>
    </message>
    <message>
        <source>词性    ：</source>
        <translation>Part of speech:   </translation>
    </message>
    <message>
        <source>构词模式：</source>
        <translation>Formation:        </translation>
    </message>
    <message>
        <source>语义模式：</source>
        <translation>Semantic pattern: </translation>
    </message>
    <message>
        <source>大类    ：</source>
        <translation>Category:         </translation>
    </message>
    <message>
        <source>小类    ：</source>
        <translation>Subcategory:      </translation>
    </message>
</context>
<context>
    <name>speech::Speaker</name>
    <message>
        <source>正在查找语音引擎……</source>
        <translation>Looking for a speech engine...</translation>
    </message>
</context>
<context>
    <name>speech::SpeechWorker</name>
    <message>
        <source>语音引擎 %1 无法启动：%2</source>
        <translation>The speech engine %1 cannot start: %2</translation>
    </message>
    <message>
        <source>语音引擎 %1 没有中文（普通话）语音：请安装 espeak-ng</source>
        <translation>The speech engine %1 has no Chinese (Mandarin) voice: install espeak-ng</translation>
    </message>
</context>
</TS>
